/*
 * Attaches the why view, practice and the lab before createForms makes the windows.
 */
#include "app/program.h"

#include "gates/selector.h"
#include "lab/labwindow.h"
#include "practice/practicepanel.h"
#include "why/whyview.h"

void createProgram(TApplication& app) {
  attachWhyView();
  attachPractice();
  attachLab();
  createForms(app);
}
