#pragma once

// The photo-source menu of the body-repair photo screen (`chooseAPhoto`): one entry per photo source in the list
// `listOfSelection`, under the title "Choose A Photo".
//
//   auto* menu = new UploadViewPhotosMenu(screen);     // owned by the screen
//   menu->setEntries(UploadViewPhotos::photoSources());
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class UploadViewPhotos;

class UploadViewPhotosMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(QObject* entriesModel READ entriesModel CONSTANT)
public:
    explicit UploadViewPhotosMenu(UploadViewPhotos* screen);
    ~UploadViewPhotosMenu() override;

    void setEntries(const runtime::collections::ListPtr& entries);
    runtime::collections::ListPtr entries() const { return m_entries; }
    QObject* entriesModel() const;

    Q_INVOKABLE QQuickItem* makeEntry(QQuickItem* cell, int index, const QVariant& item = {});

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "UploadViewPhotosMenu.ui.qml"); }

private:
    Q_DISABLE_COPY(UploadViewPhotosMenu)

    QPointer<UploadViewPhotos> m_screen;
    runtime::collections::ListPtr m_entries;
    runtime::collections::ObservableListModel* m_model = nullptr;
};

} // namespace qor::views
