#pragma once

// The app's application class. It makes Home the first screen, puts the back button `backImage` and the home
// button `homeImage` into the action bar of every screen that keeps the default content, and, at
// pre-initialisation, sets the style values of the device class (icons, base font, row heights, picture
// buttons, form rows, check boxes, tab bars, buttons, busy indicator). It follows the soft keyboard and empties
// the picture cache groups when the app goes to the background.
//
//   qor::Main main;          // the style sheet's defaults are set here
//   main.start(&window);     // preInit() applies the device class's column
//
// Device classes (Android first tests the small screen, then the density; other systems tell phones from
// tablets): S small Android, D Android at 500 dpi or more, F 400-499 dpi, H 280-399 dpi, M below 280 dpi,
// P other systems not a tablet, T other systems tablet.

#include "framework/views/AbstractMainView.h"

#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor {

class Main : public velmora::views::AbstractMainView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's main class is made by main().")
    Q_PROPERTY(QUrl backIcon READ backIcon NOTIFY iconsChanged)
    Q_PROPERTY(QUrl homeIcon READ homeIcon NOTIFY iconsChanged)
public:
    enum class DeviceClass { S, D, F, H, M, P, T };
    Q_ENUM(DeviceClass)

    // Selectors of the style table that are not a class of their own.
    static inline const QString kCheckBoxSelector = QStringLiteral("CheckBox");
    static inline const QString kButtonBarSelector = QStringLiteral("ButtonBar");
    static inline const QString kButtonSelector = QStringLiteral("Button");
    static inline const QString kTextInputPromptSelector = QStringLiteral("TextInput:prompt");
    static inline const QString kTextAreaPromptSelector = QStringLiteral("TextArea:prompt");
    // The folder (under "Pictures/") of pictures saved on Android.
    static inline const QString kAndroidPictureFolder = QStringLiteral("QorPhoto/");
    // The brand typeface as the styles name it.
    static inline const QString kBrandFont = QStringLiteral("tesmorRg");

    explicit Main(QQuickItem* parent = nullptr);
    ~Main() override;

    // The device class of the facts in force (on iOS this runs the facade's tablet test).
    static DeviceClass deviceClass();
    static QString deviceClassName(DeviceClass deviceClass);
    // The style sheet's defaults: every value the table can change, at its sheet value.
    static void applyStyleSheet();
    // One column of the table on top of the current styles (reads the base font size as it is now).
    static void applyDeviceClass(DeviceClass deviceClass);
    static void setStyleManager(const QString& selector, const QString& styleName, const QVariant& value);
    // The dense style set (column D without its icons).
    static void setStyleForDpi400();
    // The picture groups emptied when the app goes to the background.
    static const QStringList& backgroundClearedGroups();
    // Registers the brand typeface (assets/fonts/tesmorRg.ttf) under the name the styles use.
    static bool registerFonts();
    // The application font (what every text shows unless its layout says otherwise) takes the application's
    // styles "fontFamily" and "fontWeight" ("normal" or "bold"); its size stays. Runs at pre-initialisation and
    // again whenever one of the two styles changes.
    static void applyFontStyles();

    // The folder of saved pictures set at pre-initialisation ("QorPhoto/" on Android, else empty).
    QString imageFile() const { return m_imageFile; }

    QUrl backIcon() const;
    QUrl homeIcon() const;

    Q_INVOKABLE void backImage_clickHandler();
    Q_INVOKABLE void homeImage_clickHandler();

signals:
    void iconsChanged();
    // The app went to the background and these picture groups were emptied.
    void pictureGroupsCleared(const QStringList& groups);

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor", "Main.ui.qml"); }
    void layoutReady() override;
    void preInit() override;
    void deactivateHandler() override;

private:
    Q_DISABLE_COPY(Main)
    void keyboardVisibleChanged(bool visible);

    QString m_imageFile;
    bool m_fontStylesApplied = false;
};

} // namespace qor
