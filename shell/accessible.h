// What assistive technology (a screen reader) sees of the windows: each
// window a frame named for what it shows, the drawn decoration left out,
// lamps as graphics, and menu items whose press answers at once.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class TForm;

// Accessibility factory for the windows, shapes and menu items.
QAccessibleInterface* formsAccessibleFactory(const QString& key, QObject* object);

// Installs the factories once, and tells assistive technology when the
// window is minimised or restored.
void installAccessibility(TForm& form);

// A shape or picture that only decorates: no name, or a symbol picture.
bool isDecoration(const QObject* object);
