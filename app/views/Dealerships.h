#pragma once

// "DEALERS": the firm's dealers from the catalogue (showrooms of DataModel, taken when the screen is made), one
// DealerShipsItemRenderer row each; a tap pushes DealershipsDetails with the tapped dealer. Pushed by the home
// screen without data:
//
//   pushView(ViewClass::named(QStringLiteral("Dealerships")));
//
// Like every list screen it is built again when shown again; its first deactivation (covered or popped) empties
// the rows' picture group "_DealerShipsItemRenderer" (as does its end when it was never left), so a list made
// again decodes its icons again. Without a catalogue the list is empty.

#include "framework/views/ListView.h"

#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Dealerships : public velmora::views::ListView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
public:
    static inline const QString Title = QStringLiteral("DEALERS");

    explicit Dealerships(QQuickItem* parent = nullptr);
    ~Dealerships() override;

protected:
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Dealerships)
    void clearRowPictures();

    bool m_groupCleared = false;
};

} // namespace qor::views
