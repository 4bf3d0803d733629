/*
 * Both overloads turn integer components into the fractions from 0 to 1 that QColor::fromRgbF
 * takes; the record without alpha comes out opaque.
 */
#include "reading/ui/engine/DeviceColor.h"

#include "core/files/ObjUtils.h"
#include "core/records/FontRec.h"
#include "reading/images/ImageDef.h"

QColor deviceColor(const ColorRec& c)
{
    return QColor::fromRgbF(ObjUtils::colorIntToFloat(c.r), ObjUtils::colorIntToFloat(c.g),
        ObjUtils::colorIntToFloat(c.b), ObjUtils::colorIntToFloat(c.a));
}

QColor deviceColor(const RGBColor& c)
{
    return QColor::fromRgbF(
        ObjUtils::colorIntToFloat(c.red), ObjUtils::colorIntToFloat(c.green), ObjUtils::colorIntToFloat(c.blue), 1.0f);
}
