#pragma once

// Paints the side view of a vehicle: its body outline, the windows over it and a tyre with a hub per wheel, in the
// painter's current coordinates. The sample server's catalogue pictures and tools/assetgen's car silhouettes share
// it (assetgen compiles this file too; it uses Qt Gui and nothing of the server).
//
//   paintVehicle(painter, {outline, {window}, {QPointF(22, 39), QPointF(80, 39)}, 7.5, 3.5},
//                {colour, QPen(colour.darker(150), 1.0), glass, Qt::NoPen, tyre, hub});

#include <QBrush>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

class QPainter;

namespace qor::server {

struct VehicleShape {
    QPainterPath body;
    QList<QPainterPath> windows;
    QList<QPointF> wheels; // centres
    qreal tyreRadius = 0;
    qreal hubRadius = 0;
};

struct VehicleColours {
    QBrush body;
    QPen outline;
    QBrush glass;
    QPen glassOutline; // also outlines the tyres and hubs
    QBrush tyre;
    QBrush hub;
};

void paintVehicle(QPainter& painter, const VehicleShape& shape, const VehicleColours& colours);

} // namespace qor::server
