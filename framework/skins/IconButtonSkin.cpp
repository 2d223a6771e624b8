/*
 * Draws an ImageButton and follows it through its signals once attach() has tied the two together.
 * Changes of size, label or picture lead to applySize(), which gives the button its implicit size,
 * while press, hover and enabled changes lead to updateState(). New pictures and new states both
 * end in showLook(), which passes the right picture to CacheManager. The styles are read from the
 * button, and the skin keeps the last size and pictures it read.
 */
#include "framework/skins/IconButtonSkin.h"

#include "framework/components/ImageButton.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/EmbeddedPicture.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"

#include <cmath>

namespace velmora::skins {

namespace {

const QString kGlobalGroup = QStringLiteral("_Global");

// 0 stands for no size given: text that is not a number, NaN, infinity and negative values all end
// there, so "120" gives 120 and -5 gives 0.
qreal styleSize(const QVariant& value)
{
    bool ok = false;
    const qreal size = value.toDouble(&ok);
    return ok && std::isfinite(size) && size > 0 ? size : 0;
}

// An embedded picture given as such, or as its resource path or qrc URL.
velmora::utils::EmbeddedPicture embeddedOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<velmora::utils::EmbeddedPicture>())
        return value.value<velmora::utils::EmbeddedPicture>();
    if (value.metaType() == QMetaType::fromType<QString>() || value.metaType() == QMetaType::fromType<QUrl>())
        return velmora::utils::EmbeddedPicture(value.toString());
    return {};
}

bool isPicture(const QVariant& value)
{
    return runtime::amf::bytesOf(value) || !embeddedOf(value).isNull();
}

} // namespace

IconButtonSkin::IconButtonSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
}

IconButtonSkin::~IconButtonSkin() = default;

QUrl IconButtonSkin::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.skins", "IconButtonSkin.ui.qml");
}

void IconButtonSkin::attach(velmora::components::ImageButton* button)
{
    // The button must be stored first, since the handlers connected below and the set-up in
    // layoutReady() read it.
    m_button = button;
    setObjectName(skinName());
    setParentItem(button);
    setSize(button->size());
    connect(button, &QQuickItem::widthChanged, this, [this] { setWidth(m_button->width()); });
    connect(button, &QQuickItem::heightChanged, this, [this] { setHeight(m_button->height()); });
    connect(button, &velmora::components::ImageButton::styleChanged, this, &IconButtonSkin::onStyleChanged);
    connect(button, &velmora::components::ImageButton::labelChanged, this, [this] {
        emit labelChanged();
        applySize();
    });
    // Font size and line count are announced as label changes. They need no applySize() here,
    // because a new implicit height of the text calls it through the connection made in
    // layoutReady().
    connect(button, &velmora::components::ImageButton::fontSizeChanged, this, &IconButtonSkin::labelChanged);
    connect(button, &velmora::components::ImageButton::useMaxDisplayLineChanged, this, &IconButtonSkin::labelChanged);
    connect(button, &velmora::components::ImageButton::pressedChanged, this, &IconButtonSkin::updateState);
    connect(button, &velmora::components::ImageButton::hoveredChanged, this, &IconButtonSkin::updateState);
    connect(button, &QQuickItem::enabledChanged, this, &IconButtonSkin::updateState);
    ensureLayout();
}

void IconButtonSkin::layoutReady()
{
    // The skin's initialisation: size, pictures, label, then the look of the current state.
    if (auto* picture = image()) {
        // A picture's own size may be known only after it has loaded, so the button is measured
        // again when it arrives.
        connect(picture, &QQuickItem::implicitWidthChanged, this, &IconButtonSkin::applySize);
        connect(picture, &QQuickItem::implicitHeightChanged, this, &IconButtonSkin::applySize);
    }
    if (auto* text = labelDisplay())
        connect(text, &QQuickItem::implicitHeightChanged, this, &IconButtonSkin::applySize);
    readImages();
    applySize();
    updateState();
    // updateState() returns early if the state is unchanged, so the first picture needs this call
    // of its own.
    showLook();
}

QString IconButtonSkin::label() const
{
    return m_button ? m_button->label() : QString();
}

int IconButtonSkin::labelFontSize() const
{
    // A font size of 0 on the button means not set; labelLines() treats 0 in the same way and
    // gives one line.
    if (m_button && m_button->fontSize() != 0)
        return m_button->fontSize();
    return velmora::utils::Utils::decrementFontSize(4);
}

int IconButtonSkin::labelLines() const
{
    return m_button && m_button->useMaxDisplayLine() != 0 ? m_button->useMaxDisplayLine() : 1;
}

void IconButtonSkin::onStyleChanged(const QString& name)
{
    if (name == QLatin1String("width") || name == QLatin1String("height")) {
        applySize();
    } else if (name == QLatin1String("upImage") || name == QLatin1String("downImage")) {
        readImages();
        showLook();
    } else if (name == QLatin1String("fontSize")) {
        emit labelChanged();
    }
}

void IconButtonSkin::applySize()
{
    if (!m_button)
        return;
    const qreal width = styleSize(m_button->getStyle(QStringLiteral("width")));
    const qreal height = styleSize(m_button->getStyle(QStringLiteral("height")));
    // sizeChanged is emitted only for a new styled size, but the implicit size below is set on
    // every call, as the picture or label may have changed.
    if (width != m_imageWidth || height != m_imageHeight) {
        m_imageWidth = width;
        m_imageHeight = height;
        emit sizeChanged();
    }
    // Without a size style the button takes the picture's own size, with the label under it.
    const auto* picture = image();
    const auto* text = labelDisplay();
    const qreal naturalWidth = picture ? picture->implicitWidth() : 0;
    const qreal naturalHeight =
        (picture ? picture->implicitHeight() : 0) + (labelVisible() && text ? text->implicitHeight() : 0);
    // Each side is settled separately: a styled width of 80 with no height, a 64 by 48 picture and
    // a visible label 20 high give 80 by 68, unless MinimumSize is larger.
    m_button->setImplicitWidth(qMax(MinimumSize, width > 0 ? width : naturalWidth));
    m_button->setImplicitHeight(qMax(MinimumSize, height > 0 ? height : naturalHeight));
}

void IconButtonSkin::readImages()
{
    if (!m_button)
        return;
    m_upImage = m_button->getStyle(QStringLiteral("upImage"));
    m_downImage = m_button->getStyle(QStringLiteral("downImage"));
    // Without a usable downImage, the states other than "up" show upImage too.
    if (!isPicture(m_downImage))
        m_downImage = m_upImage;
}

void IconButtonSkin::updateState()
{
    QString state = QStringLiteral("up");
    // The order sets the precedence: a disabled button reads "disabled" even while pressed or
    // hovered, and a press wins over a hover.
    if (m_button && !m_button->isEnabled())
        state = QStringLiteral("disabled");
    else if (m_button && m_button->isPressed())
        state = QStringLiteral("down");
    else if (m_button && m_button->isHovered())
        state = QStringLiteral("over");
    if (state == m_state)
        return;
    m_state = state;
    emit skinStateChanged();
    showLook();
}

void IconButtonSkin::showLook()
{
    auto* picture = image();
    if (!picture)
        return;
    // "over" and "disabled" have no picture of their own and share downImage with "down".
    const QVariant& shown = m_state == QLatin1String("up") ? m_upImage : m_downImage;
    auto& cache = velmora::utils::CacheManager::instance();
    // The kind of upImage decides how both pictures are shown.
    if (runtime::amf::bytesOf(m_upImage)) {
        // When downImage is of the other kind, nothing is loaded and the picture item keeps what
        // it has.
        if (const auto bytes = runtime::amf::bytesOf(shown))
            cache.loadFromCache(bytes, picture, kGlobalGroup);
    } else if (!embeddedOf(m_upImage).isNull()) {
        const auto embedded = embeddedOf(shown);
        if (!embedded.isNull())
            cache.loadClassFromCache(embedded, picture, kGlobalGroup);
    } else {
        // Without a usable upImage the picture is cleared in every state, even if downImage is
        // set.
        cache.clearPicture(picture);
    }
}

} // namespace velmora::skins
