// Our thin layer over Qt Widgets: the kinds of control the layouts name,
// the window kind TForm and the builder that makes windows from layout
// tables. Each kind has a header of its own; this one brings them all.
#pragma once

#include "forms/appearance.h"
#include "forms/builder.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/layout.h"
#include "forms/layouttext.h"
#include "forms/memo.h"
#include "forms/radiobutton.h"
#include "forms/shape.h"
#include "forms/statictext.h"
#include "forms/stringgrid.h"
#include "platform/messagebox.h"
