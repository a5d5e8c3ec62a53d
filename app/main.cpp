#include "app/quorvel.h"

int main(int argc, char** argv) {
  TApplication app;
  app.Initialize(argc, argv);
  CreateForms(app);
  return app.Run();
}
