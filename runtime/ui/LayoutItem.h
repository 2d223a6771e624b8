#pragma once

// Base of every C++ item that has a declarative layout: a screen, a popup, a skin, a row.
//
//   class PopUpForm : public runtime::ui::LayoutItem {
//       QML_ELEMENT                                       // in the QML module com.velmora.components
//       QUrl layoutUrl() const override { return moduleLayoutUrl("com.velmora.components", "PopUpForm.ui.qml"); }
//       void layoutReady() override { m_label = child("popUpLabel"); }
//   };
//
//   // PopUpForm.ui.qml, beside PopUpForm.cpp
//   import com.velmora.components
//   Item {
//       id: root
//       required property PopUpForm view
//       Text { text: root.view.message }
//   }
//
// The layout file is built once, on the first ensureLayout() (the navigator and the overlay layer call it). Its
// root gets the C++ object as its required property `view` before its bindings run (a layout without that
// property gets nothing); the items inside reach it as `root.view`. The layout is built in a QML context that this
// item owns (its QObject parent), so code that meets a layout's object finds its class through qmlContext(). The
// style registry is the singleton `Styles` of runtime.ui. The layout's root item fills this item. Items are found
// by objectName.

#include "runtime/ui/ParentFill.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::ui {

// The one QML engine that builds every layout of the process. It imports the app's QML modules.
QQmlEngine* sharedEngine();

// The address of a layout file of a QML module: moduleLayoutUrl("runtime.ui", "ActionBar.ui.qml") is
// qrc:/qt/qml/runtime/ui/ActionBar.ui.qml (every module's resource prefix is /qt/qml).
QUrl moduleLayoutUrl(const QString& uri, const QString& file);

class LayoutItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit LayoutItem(QQuickItem* parent = nullptr);
    ~LayoutItem() override;

    // Builds the layout if it is not built yet; answers its root (null without a layout or on a layout error).
    QQuickItem* ensureLayout();
    bool hasLayout() const { return m_root; }
    QQuickItem* layoutRoot() const { return m_root; }
    QString layoutError() const { return m_error; }

    // The layout's item with this objectName (the root included); null when there is none.
    Q_INVOKABLE QQuickItem* child(const QString& objectName) const;
    template <class T = QQuickItem> T* childAs(const QString& objectName) const
    {
        return qobject_cast<T*>(child(objectName));
    }
    // Reads a property of a layout item; invalid when the item does not exist. A layout is never written into:
    // it binds to this class's properties.
    QVariant childProperty(const QString& objectName, const char* property) const;

protected:
    // The layout file of this class; an empty URL means no layout.
    virtual QUrl layoutUrl() const { return {}; }
    // Runs once, right after the layout has been built.
    virtual void layoutReady() {}
    // From now on this item's implicit height (and width, with Qt::Horizontal) is that of the layout's root; no-op
    // without a layout. Called from layoutReady() by items that take the size their layout asks for.
    void followLayoutImplicitSize(Qt::Orientations orientations);

    // From now on (while on) this item is the size of its parent item, through reparenting and the parent's
    // resizing (see ParentFill); fitToParent() says how it takes the size.
    void setFillsParent(bool fills) { m_fill.setEnabled(fills); }
    bool fillsParent() const { return m_fill.isEnabled(); }
    // The parent item being filled; null while not filling or without a parent.
    QQuickItem* filledParent() const { return m_fill.followed(); }
    // Takes the parent's size; by default the whole of it.
    virtual void fitToParent(const QSizeF& parentSize) { setSize(parentSize); }

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointer<QQuickItem> m_root;
    QQmlContext* m_context = nullptr;
    QString m_error;
    bool m_built = false;
    ParentFill m_fill{this, [this](const QSizeF& size) { fitToParent(size); }};
};

} // namespace runtime::ui
