#include "app/program.h"

#include "gates/selector.h"
#include "practice/practicepanel.h"
#include "why/whyview.h"

void CreateProgram(TApplication& app) {
  AttachWhyView();
  AttachPractice();
  CreateForms(app);
}
