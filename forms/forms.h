// Our thin layer over Qt Widgets: the kinds of control the layouts name,
// the window kind TForm, the builder that makes windows from layout
// tables, and the application object that creates them. Each kind has a
// header of its own; this one brings them all.
#pragma once

#include "forms/accessible.h"
#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/builder.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/layout.h"
#include "forms/memo.h"
#include "forms/messagebox.h"
#include "forms/radiobutton.h"
#include "forms/shape.h"
#include "forms/statictext.h"
#include "forms/stringgrid.h"
