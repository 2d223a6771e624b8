#pragma once

// One entry of the photo-source menu: a button labelled with the entry's `name` ("Choose From Library",
// "Capture A Photo"); a tap hands the entry to the photo screen.
//
//   auto* entry = new UploadViewPhotosInnerClass1(cell);
//   entry->setOuterDocument(screen);
//   entry->setEntry(source);                   // a plain item { id, name }

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class UploadViewPhotos;

class UploadViewPhotosInnerClass1 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entries are made by their menu.")
    Q_PROPERTY(QString name READ name NOTIFY entryChanged)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
public:
    explicit UploadViewPhotosInnerClass1(QQuickItem* parent = nullptr);
    ~UploadViewPhotosInnerClass1() override;

    void setOuterDocument(UploadViewPhotos* screen) { m_outerDocument = screen; }
    void setEntry(const QVariant& entry);
    QVariant entry() const { return m_entry; }
    QString name() const;
    // The base font size + 4, as the app's other menu buttons.
    int fontSize() const { return m_fontSize; }

    Q_INVOKABLE void button_clickHandler();

signals:
    void entryChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "UploadViewPhotosInnerClass1.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(UploadViewPhotosInnerClass1)

    QPointer<UploadViewPhotos> m_outerDocument;
    QVariant m_entry;
    int m_fontSize = 0;
};

} // namespace qor::views
