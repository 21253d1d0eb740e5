#include "mirel/app/pictures.h"

#include "corvu/gui/drawing/svg_pictures.h"

void InitWorkbenchResources()
{
    Q_INIT_RESOURCE(mirel);
}

QString PicturePath(const char* name)
{
    return QString(":/mirel/pictures/%1.svg").arg(name);
}

QIcon LoadPicture(const char* name)
{
    return CorvuGui::LoadSvgIcon(PicturePath(name));
}
