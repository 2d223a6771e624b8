#pragma once

// The full-size picture a screen shows over one of its groups: one at a time; a short tap on it closes it (a tap on
// the group around it is the screen's to pass on to close()); a press held on it asks "Do you want to save this
// picture?", and OK saves the copy through SavingPicture. It is removed as that object, wherever the group's other
// children have moved since it was shown.
//
//   m_fullSize = new Component::FullSizeViewer(this);           // owned by the screen
//   connect(m_fullSize, &Component::FullSizeViewer::openChanged, this, &Screen::fullSizeOpenChanged);
//   m_fullSize->open(mainGroup, picture);                         // nothing while one is open
//   m_fullSize->close();                                          // from the group's tap handler

#include "framework/views/FullSizePicture.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace qor::Component {

class FullSizeViewer : public QObject {
    Q_OBJECT
public:
    // `closedPosition` is what position() answers while nothing is open.
    explicit FullSizeViewer(QObject* owner, int closedPosition = -1);
    ~FullSizeViewer() override;

    // Shows `picture` full size over `group`; false (and nothing shown) while one is open or when it cannot be shown.
    bool open(QQuickItem* group, QQuickItem* picture);
    void close();

    bool isOpen() const { return m_overlay != nullptr; }
    // The open overlay (null when none) and the position among the group's children it was shown at.
    velmora::views::FullSizePicture* overlay() const { return m_overlay; }
    int position() const { return m_position; }

signals:
    void openChanged();

private:
    Q_DISABLE_COPY(FullSizeViewer)
    void save(QQuickItem* copy);

    QPointer<velmora::views::FullSizePicture> m_overlay;
    int m_closedPosition = -1;
    int m_position = -1;
};

} // namespace qor::Component
