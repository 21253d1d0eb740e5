#pragma once

#include <QIcon>

/// Makes the workbench's pictures and its manual available. A static library's resources do not load by
/// themselves; the application object calls this.
void InitWorkbenchResources();

/// The resource path of a picture of mirel/res/pictures, named without its extension.
QString PicturePath(const char* name);
QIcon LoadPicture(const char* name);
