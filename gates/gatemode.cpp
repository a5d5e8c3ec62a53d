/*
 * Keeps the attached parts and the two menu choices as state shared by the selector and the gate
 * windows. Attaching must come before makeChoices, which makes an action only for a part already
 * attached, and before a window's FormCreate, which looks the parts up once.
 */
#include "gates/gatemode.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

std::optional<TWhyAttachment> gWhy;
std::optional<TPracticeAttachment> gPractice;
std::optional<TLabAttachment> gLab;
// The selector's children: gone with it.
QPointer<QAction> gWhyChoice;
QPointer<QAction> gPracticeChoice;

QAction* choice(QWidget& owner, const QString& text, const char* name) {
  auto* a = new QAction(text, &owner);
  a->setObjectName(QLatin1String(name));
  a->setCheckable(true);
  return a;
}

}  // namespace

void attachWhyParts(const TWhyAttachment& why) { gWhy = why; }
void attachPracticeParts(const TPracticeAttachment& practice) { gPractice = practice; }
void attachLabWindow(const TLabAttachment& lab) { gLab = lab; }
// Points into the stored copy, which a later attach overwrites in place.
const TLabAttachment* labAttachment() { return gLab ? &*gLab : nullptr; }
const TWhyAttachment* whyAttachment() { return gWhy ? &*gWhy : nullptr; }
const TPracticeAttachment* practiceAttachment() { return gPractice ? &*gPractice : nullptr; }

// Null before makeChoices and again once the selector has deleted the action, so callers test it.
QAction* whyChoice() { return gWhyChoice; }
QAction* practiceChoice() { return gPracticeChoice; }

void makeChoices(QWidget& selector) {
  gWhyChoice = gWhy ? choice(selector, gWhy->choiceText(), "mGateWhy") : nullptr;
  gPracticeChoice = gPractice ? choice(selector, gPractice->choiceText(), "mGatePractice") : nullptr;
}
