// Reads what a screenshot of a gate window shows where its lamps, status
// labels and switch handles are, for the desktop tests (tests/x11/lib.sh),
// which drive the real program from outside and can only look at it.
//
//   readstate IMAGE < REGIONS
//
// REGIONS has one "KIND LEFT TOP WIDTH HEIGHT" a line, in the image's
// pixels; the tool prints one word for each region, in order, on one line:
//
//   lamp   lit (every pixel pure yellow), dark (some yellow, some not: the
//          hatch of a dark lamp), none (no yellow)
//   label  on (pure green text, no pure red), off (red, no green), both,
//          none
//   dot    black (every pixel pure black), other
//
// A region is read where it lies inside the image. An image that is
// missing or empty (the window was not there to be shot) reads "none" in
// every region.
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Region {
  std::string kind;
  QRect box;
};

struct Counts {
  int pixels = 0;
  int yellow = 0;
  int green = 0;
  int red = 0;
  int black = 0;
};

Counts countPixels(const QImage& image, const QRect& box) {
  Counts c;
  const QRect inside = box.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      ++c.pixels;
      c.yellow += p == 0xFFFF00;
      c.green += p == 0x00FF00;
      c.red += p == 0xFF0000;
      c.black += p == 0x000000;
    }
  return c;
}

const char* stateWord(const std::string& kind, const Counts& c) {
  if (kind == "lamp") return c.pixels > 0 && c.yellow == c.pixels ? "lit" : c.yellow > 0 ? "dark" : "none";
  if (kind == "label") return c.green > 0 ? (c.red > 0 ? "both" : "on") : (c.red > 0 ? "off" : "none");
  return c.pixels > 0 && c.black == c.pixels ? "black" : "other";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: readstate IMAGE < REGIONS (KIND LEFT TOP WIDTH HEIGHT a line)\n", stderr);
    return 2;
  }
  std::vector<Region> regions;
  std::string kind;
  int x = 0, y = 0, w = 0, h = 0;
  while (std::cin >> kind >> x >> y >> w >> h) regions.push_back({kind, QRect(x, y, w, h)});
  if (!std::cin.eof()) {
    std::fputs("readstate: a region line is not KIND LEFT TOP WIDTH HEIGHT\n", stderr);
    return 2;
  }

  const QString file = QString::fromLocal8Bit(argv[1]);
  QImage image;
  const bool shot = QFileInfo(file).size() > 0;
  if (shot && !image.load(file)) {
    std::fprintf(stderr, "readstate: cannot read %s\n", argv[1]);
    return 1;
  }
  QByteArray line;
  for (const Region& r : regions) {
    if (!line.isEmpty()) line += ' ';
    line += shot ? stateWord(r.kind, countPixels(image, r.box)) : "none";
  }
  std::puts(line.constData());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
