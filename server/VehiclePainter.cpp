/*
 * Draws a vehicle in layers: the body, the windows over it, then each wheel as a tyre with its hub
 * on top. The brush and pen set last stay on the painter, as nothing here restores them.
 */
#include "server/VehiclePainter.h"

#include <QPainter>

namespace qor::server {

void paintVehicle(QPainter& painter, const VehicleShape& shape, const VehicleColours& colours)
{
    painter.setBrush(colours.body);
    painter.setPen(colours.outline);
    painter.drawPath(shape.body);
    painter.setBrush(colours.glass);
    painter.setPen(colours.glassOutline);
    for (const QPainterPath& window : shape.windows)
        painter.drawPath(window);
    for (const QPointF& centre : shape.wheels) {
        painter.setBrush(colours.tyre);
        painter.drawEllipse(centre, shape.tyreRadius, shape.tyreRadius);
        painter.setBrush(colours.hub);
        painter.drawEllipse(centre, shape.hubRadius, shape.hubRadius);
    }
}

} // namespace qor::server
