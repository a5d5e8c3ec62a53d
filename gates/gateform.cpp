#include "gates/gateform.h"

TGateForm::TGateForm(const TFormSpec& layout, const TGateKind& kind)
    : TForm(layout), kind_(kind) {}

QString SubscriptDigit(QString text, int k) {
  return text.replace(QChar(u'0' + k), QChar(0x2080 + k));
}

template <class T>
T* TGateForm::Need(const char* name) const {
  T* c = Control<T>(name);
  if (c == nullptr) qFatal("%s has no control %s", qPrintable(objectName()), name);
  return c;
}

void TGateForm::FormCreate() {
  const int n = kind_.Transistors;
  for (int k = 1; k <= n; ++k) {
    auto* name = Need<TLabel>(QStringLiteral("laM%1").arg(k).toLatin1().constData());
    name->SetCaption(SubscriptDigit(name->Caption(), k));
  }
  auto* memo = Need<TMemo>("edMosfet");
  QString text = memo->toPlainText();
  for (int k = 1; k <= n; ++k) text = SubscriptDigit(text, k);
  memo->setPlainText(text);

  Switch1.BarH = Need<TShape>("shSwitch1H");
  Switch1.BarV = Need<TShape>("shSwitch1V");
  Switch1.ClickArea = Need<TImage>("imSwitch1");
  Switch1.RestTopH = Top(*Switch1.BarH);
  Switch1.RestTopV = Top(*Switch1.BarV);
  Switch1.Closed = false;
  Switch2.BarH = Need<TShape>("shSwitch2H");
  Switch2.BarV = Need<TShape>("shSwitch2V");
  Switch2.ClickArea = Need<TImage>("imSwitch2");
  Switch2.RestTopH = Top(*Switch2.BarH);
  Switch2.RestTopV = Top(*Switch2.BarV);
  LedA.Shape = Need<TShape>("shLed1");
  LedB.Shape = Need<TShape>("shLed2");
  LedOut.Shape = Need<TShape>("shLed3");
  M1.StatusLabel = Need<TLabel>("laM1Status");
  M1.Channel = 'N';
  M2.StatusLabel = Need<TLabel>("laM2Status");
  M2.Channel = 'N';
  if (n == 4) {
    M3.StatusLabel = Need<TLabel>("laM3Status");
    M3.Channel = 'P';
    M4.StatusLabel = Need<TLabel>("laM4Status");
    M4.Channel = 'P';
  }
}

void TGateForm::FormActivate() { kind_.Reset(*this); }

void TGateForm::imSwitch1Click() {
  ToggleSwitch(Switch1, LedA);
  kind_.Evaluate(*this);
}

void TGateForm::imSwitch2Click() {
  ToggleSwitch(Switch2, LedB);
  kind_.Evaluate(*this);
}

void ResetResistorGate(TGateForm& f) {
  ResetCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2);
}

void ResetCmosGate(TGateForm& f) {
  ResetCmosCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2, f.M3, f.M4);
}
