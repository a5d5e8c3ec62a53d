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

QAction* Choice(QWidget& owner, const QString& text, const char* name) {
  auto* a = new QAction(text, &owner);
  a->setObjectName(QLatin1String(name));
  a->setCheckable(true);
  return a;
}

}  // namespace

void AttachWhyParts(const TWhyAttachment& why) { gWhy = why; }
void AttachPracticeParts(const TPracticeAttachment& practice) { gPractice = practice; }
void AttachLabWindow(const TLabAttachment& lab) { gLab = lab; }
const TLabAttachment* LabAttachment() { return gLab ? &*gLab : nullptr; }
const TWhyAttachment* WhyAttachment() { return gWhy ? &*gWhy : nullptr; }
const TPracticeAttachment* PracticeAttachment() { return gPractice ? &*gPractice : nullptr; }

QAction* WhyChoice() { return gWhyChoice; }
QAction* PracticeChoice() { return gPracticeChoice; }

void MakeChoices(QWidget& selector) {
  gWhyChoice = gWhy ? Choice(selector, gWhy->ChoiceText(), "mGateWhy") : nullptr;
  gPracticeChoice = gPractice ? Choice(selector, gPractice->ChoiceText(), "mGatePractice") : nullptr;
}
