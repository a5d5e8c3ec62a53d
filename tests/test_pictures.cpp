// Pixel checks of the three symbol pictures: sizes, the leads the window
// wires are laid over, and the details that tell the symbols apart.
#include "pictures/pictures.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cmath>

// A symbol drawn for a device pixel ratio; the rows draw it at 1:1.
using PictureFn = const QImage& (*)(qreal);
Q_DECLARE_METATYPE(PictureFn)

namespace {

using namespace pictures;

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

bool isLight(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) >= 200; }

// Dark runs down one column between two rows (inclusive), as (first, last).
QList<QPoint> darkRunsInColumn(const QImage& image, int x, int y0, int y1) {
  QList<QPoint> runs;
  int start = -1;
  for (int y = y0; y <= y1 + 1; ++y) {
    const bool dark = y <= y1 && isDark(image, x, y);
    if (dark && start < 0) start = y;
    if (!dark && start >= 0) {
      runs.append(QPoint(start, y - 1));
      start = -1;
    }
  }
  return runs;
}

int darkCountInColumn(const QImage& image, int x, int y0, int y1) {
  int count = 0;
  for (int y = y0; y <= y1; ++y) count += isDark(image, x, y) ? 1 : 0;
  return count;
}

// Number of separate runs of consecutive true entries.
int runCount(const QList<bool>& flags) {
  int runs = 0;
  for (qsizetype i = 0; i < flags.size(); ++i)
    if (flags[i] && (i == 0 || !flags[i - 1])) ++runs;
  return runs;
}

struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;
  int count = 0;
};

InkBox inkBox(const QImage& image, int x0, int y0, int x1, int y1) {
  InkBox box;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!isDark(image, x, y)) continue;
      if (box.count == 0) {
        box.left = box.right = x;
        box.top = box.bottom = y;
      }
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  return box;
}

void addPictureColumns() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  // The lead columns that reach the top and bottom edges ...
  QTest::addColumn<int>("leadLeft");
  QTest::addColumn<int>("leadRight");
  // ... and the gate rows that reach the left edge (-1: none).
  QTest::addColumn<int>("gateTop");
  QTest::addColumn<int>("gateBottom");
}

void addPictureRows() {
  QTest::newRow("N-channel") << PictureFn(&NChannelPicture) << NChannelWidth << NChannelHeight
                             << NChannelLeadX - 1 << NChannelLeadX + 1 << NChannelGateY - 1
                             << NChannelGateY + 1;
  QTest::newRow("P-channel") << PictureFn(&PChannelPicture) << PChannelWidth << PChannelHeight
                             << PChannelLeadX - 1 << PChannelLeadX + 1 << PChannelGateY - 1
                             << PChannelGateY + 1;
  QTest::newRow("resistor") << PictureFn(&ResistorPicture) << ResistorWidth << ResistorHeight
                            << ResistorLeadX0 << ResistorLeadX1 << -1 << -1;
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

private slots:
  void sizeAndFormat_data();
  void sizeAndFormat();
  void blackOnWhite_data();
  void blackOnWhite();
  void onlyLeadsReachTheEdges_data();
  void onlyLeadsReachTheEdges();
  void verticalLead_data();
  void verticalLead();
  void gateLead_data();
  void gateLead();
  void brokenChannel_data();
  void brokenChannel();
  void stubToLead_data();
  void stubToLead();
  void bodyArrow_data();
  void bodyArrow();
  void resistorZigzag_data();
  void resistorZigzag();
  void resistorBodyStaysInItsBand();
  void resistorDesignator();
  void circleLineWidth_data();
  void circleLineWidth();
  void zigzagLineWidth();
  void atRatio_data();
  void atRatio();
  void crispLeadsAtWholeRatios_data();
  void crispLeadsAtWholeRatios();
  void smoothEdgesAtRatioTwo_data();
  void smoothEdgesAtRatioTwo();
};

void TestPictures::sizeAndFormat_data() {
  addPictureColumns();
  addPictureRows();
}

void TestPictures::sizeAndFormat() {
  QFETCH(PictureFn, picture);
  QFETCH(int, width);
  QFETCH(int, height);

  const QImage& image = picture(1.0);
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), QSize(width, height));
  QCOMPARE(image.format(), QImage::Format_RGB32);
  // Built once and kept: every call hands out the same image.
  QCOMPARE(&picture(1.0), &image);
}

void TestPictures::blackOnWhite_data() {
  addPictureColumns();
  addPictureRows();
}

void TestPictures::blackOnWhite() {
  QFETCH(PictureFn, picture);
  const QImage& image = picture(1.0);
  const int w = image.width();
  const int h = image.height();

  for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
    QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));

  // Grey levels only; and real black ink is present.
  bool hasBlack = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
        QFAIL(qPrintable(QStringLiteral("coloured pixel at (%1, %2)").arg(x).arg(y)));
      hasBlack = hasBlack || c == qRgb(0, 0, 0);
    }
  QVERIFY(hasBlack);
}

void TestPictures::onlyLeadsReachTheEdges_data() {
  addPictureColumns();
  addPictureRows();
}

void TestPictures::onlyLeadsReachTheEdges() {
  QFETCH(PictureFn, picture);
  QFETCH(int, leadLeft);
  QFETCH(int, leadRight);
  QFETCH(int, gateTop);
  QFETCH(int, gateBottom);
  const QImage& image = picture(1.0);
  const int w = image.width();
  const int h = image.height();

  for (const int y : {0, h - 1})
    for (int x = 0; x < w; ++x) {
      const bool onLead = x >= leadLeft && x <= leadRight;
      if (onLead ? !isDark(image, x, y) : !isLight(image, x, y))
        QFAIL(qPrintable(QStringLiteral("edge row %1, column %2").arg(y).arg(x)));
    }
  for (int y = 0; y < h; ++y) {
    const bool onGate = gateTop >= 0 && y >= gateTop && y <= gateBottom;
    if (onGate ? !isDark(image, 0, y) : !isLight(image, 0, y))
      QFAIL(qPrintable(QStringLiteral("left edge, row %1").arg(y)));
    if (!isLight(image, w - 1, y)) QFAIL(qPrintable(QStringLiteral("right edge, row %1").arg(y)));
  }
}

void TestPictures::verticalLead_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("firstColumn");
  QTest::addColumn<int>("lastColumn");
  QTest::addColumn<int>("firstRow");
  QTest::addColumn<int>("lastRow");
  // Whether the columns on either side must be clear over these rows
  // (false where stubs or the circle touch the lead).
  QTest::addColumn<bool>("bare");

  const PictureFn n = &NChannelPicture;
  const PictureFn p = &PChannelPicture;
  const PictureFn r = &ResistorPicture;
  QTest::newRow("N-channel, full height")
      << n << NChannelLeadX - 1 << NChannelLeadX + 1 << 0 << NChannelHeight - 1 << false;
  QTest::newRow("N-channel, above the circle")
      << n << NChannelLeadX - 1 << NChannelLeadX + 1 << 0 << 26 << true;
  QTest::newRow("N-channel, below the circle")
      << n << NChannelLeadX - 1 << NChannelLeadX + 1 << 96 << NChannelHeight - 1 << true;
  QTest::newRow("P-channel, full height")
      << p << PChannelLeadX - 1 << PChannelLeadX + 1 << 0 << PChannelHeight - 1 << false;
  QTest::newRow("P-channel, above the circle")
      << p << PChannelLeadX - 1 << PChannelLeadX + 1 << 0 << 25 << true;
  QTest::newRow("P-channel, below the circle")
      << p << PChannelLeadX - 1 << PChannelLeadX + 1 << 93 << PChannelHeight - 1 << true;
  QTest::newRow("resistor, above the body")
      << r << ResistorLeadX0 << ResistorLeadX1 << 0 << ResistorBodyTop << false;
  QTest::newRow("resistor, above the body, bare")
      << r << ResistorLeadX0 << ResistorLeadX1 << 0 << ResistorBodyTop - 3 << true;
  QTest::newRow("resistor, below the body")
      << r << ResistorLeadX0 << ResistorLeadX1 << ResistorBodyBottom << ResistorHeight - 1 << false;
  QTest::newRow("resistor, below the body, bare")
      << r << ResistorLeadX0 << ResistorLeadX1 << ResistorBodyBottom + 3 << ResistorHeight - 1 << true;
}

void TestPictures::verticalLead() {
  QFETCH(PictureFn, picture);
  QFETCH(int, firstColumn);
  QFETCH(int, lastColumn);
  QFETCH(int, firstRow);
  QFETCH(int, lastRow);
  QFETCH(bool, bare);
  const QImage& image = picture(1.0);

  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = firstColumn; x <= lastColumn; ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0))
        QFAIL(qPrintable(QStringLiteral("lead pixel (%1, %2) not black").arg(x).arg(y)));
    if (bare && (!isLight(image, firstColumn - 1, y) || !isLight(image, lastColumn + 1, y)))
      QFAIL(qPrintable(QStringLiteral("lead wider than its columns on row %1").arg(y)));
  }
}

void TestPictures::gateLead_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("gateY");
  QTest::addColumn<int>("plateLeft");
  QTest::addColumn<int>("plateTop");
  QTest::addColumn<int>("plateBottom");
  QTest::addColumn<int>("channelLeft");

  QTest::newRow("N-channel") << PictureFn(&NChannelPicture) << NChannelGateY << 32 << 48 << 76 << 47;
  QTest::newRow("P-channel") << PictureFn(&PChannelPicture) << PChannelGateY << 36 << 47 << 73 << 50;
}

void TestPictures::gateLead() {
  QFETCH(PictureFn, picture);
  QFETCH(int, gateY);
  QFETCH(int, plateLeft);
  QFETCH(int, plateTop);
  QFETCH(int, plateBottom);
  QFETCH(int, channelLeft);
  const QImage& image = picture(1.0);
  const int plateRight = plateLeft + 2;

  // A 3-px line from the left edge into the plate.
  for (int x = 0; x <= plateLeft; ++x) {
    for (int y = gateY - 1; y <= gateY + 1; ++y)
      if (!isDark(image, x, y))
        QFAIL(qPrintable(QStringLiteral("gate lead broken at (%1, %2)").arg(x).arg(y)));
  }
  for (int x = 0; x < 12; ++x) {
    QVERIFY(isLight(image, x, gateY - 2));
    QVERIFY(isLight(image, x, gateY + 2));
  }

  // The plate: dark core over its height, ending near the given rows.
  for (int y = plateTop; y <= plateBottom; ++y)
    for (int x = plateLeft; x <= plateRight; ++x)
      if (!isDark(image, x, y))
        QFAIL(qPrintable(QStringLiteral("gate plate broken at (%1, %2)").arg(x).arg(y)));
  QVERIFY(isLight(image, plateLeft + 1, plateTop - 3));
  QVERIFY(isLight(image, plateLeft + 1, plateBottom + 3));

  // Insulated gate: nothing between plate and channel.
  for (int y = plateTop; y <= plateBottom; ++y)
    for (int x = plateRight + 1; x < channelLeft; ++x)
      if (!isLight(image, x, y))
        QFAIL(qPrintable(QStringLiteral("ink between plate and channel at (%1, %2)").arg(x).arg(y)));
}

void TestPictures::brokenChannel_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("channelLeft");
  QTest::addColumn<int>("channelRight");
  QTest::addColumn<int>("scanTop");  // inside the circle
  QTest::addColumn<int>("scanBottom");
  QTest::addColumn<QList<int>>("stubRows");     // upper stub, arrow stub, lower stub
  QTest::addColumn<QList<QPoint>>("segments");  // expected (first, last) rows, if fixed

  QTest::newRow("N-channel") << PictureFn(&NChannelPicture) << 47 << 50 << 33 << 89
                             << QList<int>{46, 61, NChannelGateY}
                             << QList<QPoint>{{36, 50}, {53, 68}, {71, 86}};
  QTest::newRow("P-channel") << PictureFn(&PChannelPicture) << 50 << 52 << 32 << 86
                             << QList<int>{45, 59, PChannelGateY} << QList<QPoint>{};
}

void TestPictures::brokenChannel() {
  QFETCH(PictureFn, picture);
  QFETCH(int, channelLeft);
  QFETCH(int, channelRight);
  QFETCH(int, scanTop);
  QFETCH(int, scanBottom);
  QFETCH(QList<int>, stubRows);
  QFETCH(QList<QPoint>, segments);
  const QImage& image = picture(1.0);

  QList<QPoint> firstRuns;
  for (int x = channelLeft; x <= channelRight; ++x) {
    const QList<QPoint> runs = darkRunsInColumn(image, x, scanTop, scanBottom);
    QCOMPARE(runs.size(), 3);
    if (x == channelLeft)
      firstRuns = runs;
    else
      QCOMPARE(runs, firstRuns);  // square-cut segments, same in every column
  }
  QVERIFY(isLight(image, channelLeft - 1, (firstRuns[0].x() + firstRuns[0].y()) / 2));

  // Each stub leaves from its own segment, top to bottom.
  for (int i = 0; i < 3; ++i) {
    QVERIFY2(stubRows[i] > firstRuns[i].x() && stubRows[i] < firstRuns[i].y(),
             qPrintable(QStringLiteral("stub row %1 off segment %2").arg(stubRows[i]).arg(i)));
  }
  for (qsizetype i = 0; i < segments.size(); ++i) {
    QVERIFY(qAbs(firstRuns[i].x() - segments[i].x()) <= 2);
    QVERIFY(qAbs(firstRuns[i].y() - segments[i].y()) <= 2);
  }
}

void TestPictures::stubToLead_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("channelRight");
  QTest::addColumn<int>("leadX");

  const PictureFn n = &NChannelPicture;
  const PictureFn p = &PChannelPicture;
  QTest::newRow("N-channel, upper") << n << 46 << 50 << NChannelLeadX;
  QTest::newRow("N-channel, body") << n << 61 << 50 << NChannelLeadX;
  QTest::newRow("N-channel, lower") << n << NChannelGateY << 50 << NChannelLeadX;
  QTest::newRow("P-channel, upper") << p << 45 << 52 << PChannelLeadX;
  QTest::newRow("P-channel, body") << p << 59 << 52 << PChannelLeadX;
  QTest::newRow("P-channel, lower") << p << PChannelGateY << 52 << PChannelLeadX;
}

void TestPictures::stubToLead() {
  QFETCH(PictureFn, picture);
  QFETCH(int, row);
  QFETCH(int, channelRight);
  QFETCH(int, leadX);
  const QImage& image = picture(1.0);

  for (int x = channelRight; x <= leadX; ++x)
    for (int y = row - 1; y <= row + 1; ++y)
      if (!isDark(image, x, y)) QFAIL(qPrintable(QStringLiteral("stub broken at (%1, %2)").arg(x).arg(y)));
  // The stub ends at the lead.
  QVERIFY(isLight(image, leadX + 3, row));
}

void TestPictures::bodyArrow_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<int>("arrowY");
  QTest::addColumn<int>("stubLeft");   // first column right of the channel
  QTest::addColumn<int>("stubRight");  // last column left of the lead
  QTest::addColumn<bool>("pointsLeft");

  QTest::newRow("N-channel, into the channel")
      << PictureFn(&NChannelPicture) << 61 << 51 << NChannelLeadX - 2 << true;
  QTest::newRow("P-channel, out of the channel")
      << PictureFn(&PChannelPicture) << 59 << 53 << PChannelLeadX - 2 << false;
}

void TestPictures::bodyArrow() {
  QFETCH(PictureFn, picture);
  QFETCH(int, arrowY);
  QFETCH(int, stubLeft);
  QFETCH(int, stubRight);
  QFETCH(bool, pointsLeft);
  const QImage& image = picture(1.0);

  // Ink height of each column in a band around the arrow's stub; the bare
  // stub is 3 px, the head is taller, widest at its base.
  QList<int> heights;
  for (int x = stubLeft; x <= stubRight; ++x)
    heights.append(darkCountInColumn(image, x, arrowY - 8, arrowY + 8));
  QVERIFY(*std::min_element(heights.begin(), heights.end()) >= 3);

  QList<int> head;  // columns (relative to stubLeft) taller than the stub
  for (qsizetype i = 0; i < heights.size(); ++i)
    if (heights[i] > 3) head.append(int(i));
  QVERIFY2(head.size() >= 6, "no arrowhead on the body stub");
  QCOMPARE(head.last() - head.first() + 1, int(head.size()));  // one solid head
  QVERIFY(*std::max_element(heights.begin(), heights.end()) >= 9);

  const int leftEnd = heights[head.first()];
  const int rightEnd = heights[head.last()];
  if (pointsLeft) {
    QVERIFY2(leftEnd + 4 <= rightEnd, "arrowhead does not narrow towards the channel");
    QVERIFY2(head.first() <= 3, "arrow tip does not reach the channel");
  } else {
    QVERIFY2(rightEnd + 4 <= leftEnd, "arrowhead does not narrow towards the lead");
    QVERIFY2(head.last() >= heights.size() - 4, "arrow tip does not reach the lead");
  }
  // The head's band is symmetric about the stub row.
  const int baseColumn = stubLeft + (pointsLeft ? head.last() : head.first());
  for (int d = 1; d <= 8; ++d)
    QCOMPARE(isDark(image, baseColumn, arrowY - d), isDark(image, baseColumn, arrowY + d));
}

void TestPictures::resistorZigzag_data() {
  QTest::addColumn<bool>("rightSide");
  QTest::addColumn<int>("peaks");
  QTest::addColumn<int>("extremeMin");  // allowed range of the outermost ink
  QTest::addColumn<int>("extremeMax");

  QTest::newRow("right") << true << 3 << 38 << 42;
  QTest::newRow("left") << false << 2 << 12 << 16;
}

void TestPictures::resistorZigzag() {
  QFETCH(bool, rightSide);
  QFETCH(int, peaks);
  QFETCH(int, extremeMin);
  QFETCH(int, extremeMax);
  const QImage& image = ResistorPicture(1.0);
  const int bodyRight = 44;  // the designator stands further right

  QList<bool> outward;
  int extreme = rightSide ? -1 : ResistorWidth;
  for (int y = ResistorBodyTop; y <= ResistorBodyBottom; ++y) {
    const InkBox row = inkBox(image, 0, y, bodyRight, y);
    QVERIFY2(row.count > 0, qPrintable(QStringLiteral("zigzag broken on row %1").arg(y)));
    const int edge = rightSide ? row.right : row.left;
    extreme = rightSide ? std::max(extreme, edge) : std::min(extreme, edge);
    // Well out from the lead on this side.
    outward.append(rightSide ? edge >= ResistorLeadX1 + 10 : edge <= ResistorLeadX0 - 10);
  }
  QCOMPARE(runCount(outward), peaks);
  QVERIFY2(extreme >= extremeMin && extreme <= extremeMax,
           qPrintable(QStringLiteral("zigzag swings to x %1").arg(extreme)));
}

void TestPictures::resistorBodyStaysInItsBand() {
  const QImage& image = ResistorPicture(1.0);
  // Away from the lead, the zigzag's ink lies between its top and bottom.
  const InkBox above = inkBox(image, 0, 0, 45, ResistorBodyTop - 3);
  QCOMPARE(above.left, ResistorLeadX0);
  QCOMPARE(above.right, ResistorLeadX1);
  const InkBox below = inkBox(image, 0, ResistorBodyBottom + 3, 45, ResistorHeight - 1);
  QCOMPARE(below.left, ResistorLeadX0);
  QCOMPARE(below.right, ResistorLeadX1);
  const InkBox body = inkBox(image, 0, 0, 45, ResistorHeight - 1);
  QVERIFY(body.left >= 12);
  QVERIFY(body.right <= 42);
}

void TestPictures::resistorDesignator() {
  const QImage& image = ResistorPicture(1.0);
  const int labelLeft = 45;  // right of the zigzag

  // All ink right of the zigzag forms the designator, in its box.
  const InkBox label = inkBox(image, labelLeft, 0, ResistorWidth - 1, ResistorHeight - 1);
  QVERIFY2(label.count >= 40, "no designator right of the zigzag");
  QVERIFY(label.left >= 46 && label.left <= 51);
  QVERIFY(label.right >= 63 && label.right <= 68);
  QVERIFY(label.top >= 52 && label.top <= 57);
  QVERIFY(label.bottom >= 70 && label.bottom <= 75);

  // "R" on the left, the subscript "1" to its right, set lower and smaller.
  const InkBox letter = inkBox(image, labelLeft, 0, 59, ResistorHeight - 1);
  const InkBox subscript = inkBox(image, 62, 0, ResistorWidth - 1, ResistorHeight - 1);
  QVERIFY(letter.count >= 25);
  QVERIFY(subscript.count >= 8);
  QVERIFY(subscript.bottom > letter.bottom + 2);
  QVERIFY(subscript.top > letter.top + 5);
  QVERIFY(subscript.bottom - subscript.top < letter.bottom - letter.top);

  // Italic: the stem of the "R" leans right, so its left edge lies further
  // right near the top than near the bottom.
  const int upper = inkBox(image, labelLeft, letter.top + 2, 59, letter.top + 2).left;
  const int lower = inkBox(image, labelLeft, letter.bottom - 3, 59, letter.bottom - 3).left;
  QVERIFY2(upper >= lower + 2,
           qPrintable(QStringLiteral("stem at x %1 above, %2 below").arg(upper).arg(lower)));
}

void TestPictures::circleLineWidth_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<bool>("alongRow");  // scan along a row (else a column)
  QTest::addColumn<int>("line");       // the row or column through the centre
  QTest::addColumn<int>("from");       // scanned range, clear of other parts
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("first");  // the pixels the 3-px ring covers
  QTest::addColumn<int>("last");

  // N-channel: centre (48.5, 61.5), radius 31; P-channel: centre
  // (51.5, 59.5), radius 30. A 3-px line straddles the radius.
  const PictureFn n = &NChannelPicture;
  const PictureFn p = &PChannelPicture;
  QTest::newRow("N-channel, left") << n << true << 61 << 8 << 26 << 16 << 18;
  QTest::newRow("N-channel, right") << n << true << 61 << 70 << 92 << 78 << 80;
  QTest::newRow("N-channel, top") << n << false << 48 << 22 << 35 << 29 << 31;
  QTest::newRow("N-channel, bottom") << n << false << 48 << 88 << 100 << 91 << 93;
  QTest::newRow("P-channel, left") << p << true << 59 << 12 << 30 << 20 << 22;
  QTest::newRow("P-channel, right") << p << true << 59 << 72 << 92 << 80 << 82;
  QTest::newRow("P-channel, top") << p << false << 51 << 20 << 33 << 28 << 30;
  QTest::newRow("P-channel, bottom") << p << false << 51 << 86 << 98 << 88 << 90;
}

void TestPictures::circleLineWidth() {
  QFETCH(PictureFn, picture);
  QFETCH(bool, alongRow);
  QFETCH(int, line);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, first);
  QFETCH(int, last);
  const QImage& image = picture(1.0);

  // Where the circle crosses the axes through its centre, its line is
  // solid over three pixels and clear on both sides.
  for (int i = from; i <= to; ++i) {
    const int gray = qGray(alongRow ? image.pixel(i, line) : image.pixel(line, i));
    const bool onRing = i >= first && i <= last;
    if (onRing ? gray >= 64 : gray < 192)
      QFAIL(qPrintable(QStringLiteral("grey %1 at %2 %3 of line %4")
                           .arg(gray)
                           .arg(alongRow ? "column" : "row")
                           .arg(i)
                           .arg(line)));
  }
}

void TestPictures::zigzagLineWidth() {
  const QImage& image = ResistorPicture(1.0);
  // The slanted strokes, crossed by columns away from the turns and the
  // lead: ink summed over each crossing is the stroke's height in that
  // column, 3 px across at the stroke's slope of about 1 in 3, that is
  // about 3.2 px.
  for (const int x : {22, 23, 24, 25, 28, 29, 30}) {
    QList<qreal> crossings;
    qreal ink = 0;
    for (int y = ResistorBodyTop - 3; y <= ResistorBodyBottom + 3; ++y) {
      const qreal cover = 1.0 - qGray(image.pixel(x, y)) / 255.0;
      if (cover > 0.02) {
        ink += cover;
      } else if (ink > 0) {
        crossings.append(ink);
        ink = 0;
      }
    }
    // Four strokes left of the lead; right of it also the two half
    // strokes to and from the lead.
    QCOMPARE(crossings.size(), x < ResistorLeadX0 ? 4 : 6);
    for (const qreal c : crossings)
      QVERIFY2(c >= 2.8 && c <= 3.6,
               qPrintable(QStringLiteral("stroke %1 px high in column %2").arg(c).arg(x)));
  }
}

void TestPictures::atRatio_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<qreal>("ratio");
  using RatioFn = const QImage& (*)(qreal);
  QTest::addColumn<quintptr>("atRatio");

  const struct {
    const char* name;
    PictureFn plain;
    RatioFn scaled;
  } kinds[] = {
      {"N-channel", &NChannelPicture, &NChannelPicture},
      {"P-channel", &PChannelPicture, &PChannelPicture},
      {"resistor", &ResistorPicture, &ResistorPicture},
  };
  for (const auto& k : kinds)
    for (const qreal r : {1.0, 1.25, 1.5, 2.0, 3.0})
      QTest::addRow("%s at %g", k.name, r) << k.plain << r << quintptr(k.scaled);
}

void TestPictures::atRatio() {
  using RatioFn = const QImage& (*)(qreal);
  QFETCH(PictureFn, picture);
  QFETCH(qreal, ratio);
  QFETCH(quintptr, atRatio);
  const RatioFn scaled = reinterpret_cast<RatioFn>(atRatio);
  const QImage& plain = picture(1.0);
  const QImage& image = scaled(ratio);

  // Device pixels for the ratio, painted in the picture's own size.
  QCOMPARE(image.size(),
           QSize(int(std::ceil(plain.width() * ratio)), int(std::ceil(plain.height() * ratio))));
  QCOMPARE(image.devicePixelRatio(), ratio);
  QCOMPARE(image.deviceIndependentSize().toSize(), plain.size());
  QCOMPARE(image.format(), QImage::Format_RGB32);
  // Drawn once for each ratio and kept; at 1 it is the 1:1 picture.
  QCOMPARE(&scaled(ratio), &image);
  if (ratio == 1.0) QCOMPARE(&image, &plain);
  // Corners white: nothing drawn past the picture's edges.
  QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
  QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
}

void TestPictures::crispLeadsAtWholeRatios_data() {
  QTest::addColumn<int>("ratio");
  QTest::newRow("2") << 2;
  QTest::newRow("3") << 3;
}

void TestPictures::crispLeadsAtWholeRatios() {
  QFETCH(int, ratio);
  const QImage& n = NChannelPicture(ratio);
  const QImage& r = ResistorPicture(ratio);
  // Above the circle (rows 0 .. 26) the N-channel lead covers exactly its
  // three columns, ratio device pixels each; the resistor's lead its two.
  const struct {
    const QImage* image;
    int left, right, rows;
  } leads[] = {{&n, NChannelLeadX - 1, NChannelLeadX + 1, 27}, {&r, ResistorLeadX0, ResistorLeadX1, 40}};
  for (const auto& lead : leads)
    for (int y = 0; y < lead.rows * ratio; ++y) {
      for (int x = lead.left * ratio; x < (lead.right + 1) * ratio; ++x)
        if (lead.image->pixel(x, y) != qRgb(0, 0, 0))
          QFAIL(qPrintable(QStringLiteral("lead pixel (%1, %2) not black").arg(x).arg(y)));
      if (lead.image->pixel(lead.left * ratio - 1, y) != qRgb(255, 255, 255) ||
          lead.image->pixel((lead.right + 1) * ratio, y) != qRgb(255, 255, 255))
        QFAIL(qPrintable(QStringLiteral("lead's edge not sharp on row %1").arg(y)));
    }
}

void TestPictures::smoothEdgesAtRatioTwo_data() {
  QTest::addColumn<PictureFn>("picture");
  QTest::addColumn<quintptr>("atRatio");
  using RatioFn = const QImage& (*)(qreal);
  QTest::newRow("N-channel") << PictureFn(&NChannelPicture) << quintptr(RatioFn(&NChannelPicture));
  QTest::newRow("P-channel") << PictureFn(&PChannelPicture) << quintptr(RatioFn(&PChannelPicture));
  QTest::newRow("resistor") << PictureFn(&ResistorPicture) << quintptr(RatioFn(&ResistorPicture));
}

void TestPictures::smoothEdgesAtRatioTwo() {
  using RatioFn = const QImage& (*)(qreal);
  QFETCH(PictureFn, picture);
  QFETCH(quintptr, atRatio);
  const QImage& plain = picture(1.0);
  const QImage& image = reinterpret_cast<RatioFn>(atRatio)(2.0);

  // 2 x 2 blocks of device pixels that are not all one grey: a 1:1
  // picture enlarged has none; drawn at 2 the round and slanted edges
  // have many.
  auto mixedBlocks = [](const QImage& im) {
    int mixed = 0;
    for (int y = 0; y + 1 < im.height(); y += 2)
      for (int x = 0; x + 1 < im.width(); x += 2) {
        const int g = qGray(im.pixel(x, y));
        if (qAbs(qGray(im.pixel(x + 1, y)) - g) > 16 || qAbs(qGray(im.pixel(x, y + 1)) - g) > 16 ||
            qAbs(qGray(im.pixel(x + 1, y + 1)) - g) > 16)
          ++mixed;
      }
    return mixed;
  };
  QCOMPARE(mixedBlocks(plain.scaled(plain.size() * 2)), 0);
  QVERIFY2(mixedBlocks(image) >= 100, qPrintable(QString::number(mixedBlocks(image))));

  // The same drawing: each block's mean grey is near the 1:1 pixel's.
  qint64 total = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const int mean = (qGray(image.pixel(2 * x, 2 * y)) + qGray(image.pixel(2 * x + 1, 2 * y)) +
                        qGray(image.pixel(2 * x, 2 * y + 1)) + qGray(image.pixel(2 * x + 1, 2 * y + 1))) /
                       4;
      total += qAbs(mean - qGray(plain.pixel(x, y)));
    }
  const double meanDifference = double(total) / (plain.width() * plain.height());
  QVERIFY2(meanDifference < 4.0, qPrintable(QString::number(meanDifference)));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
