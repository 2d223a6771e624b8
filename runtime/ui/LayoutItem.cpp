#include "runtime/ui/LayoutItem.h"

#include <QCoreApplication>
#include <QQmlComponent>

namespace runtime::ui {

namespace {

// Where the modules' qmldir files are in the resources (the RESOURCE_PREFIX of every qt_add_qml_module).
const QString kModuleRoot = QStringLiteral("qrc:/qt/qml");
// The layout's required property that holds its C++ object.
constexpr char kViewProperty[] = "view";

} // namespace

QQmlEngine* sharedEngine()
{
    static QPointer<QQmlEngine> engine;
    if (!engine) {
        engine = new QQmlEngine(QCoreApplication::instance());
        engine->addImportPath(kModuleRoot);
    }
    return engine;
}

QUrl moduleLayoutUrl(const QString& uri, const QString& file)
{
    return QUrl(kModuleRoot + QLatin1Char('/') + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/')) +
                QLatin1Char('/') + file);
}

LayoutItem::LayoutItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

LayoutItem::~LayoutItem()
{
    m_fill.setEnabled(false);
    // The root is our child item and goes with us; the context is a QObject child of ours.
    delete m_root.data();
}

QQuickItem* LayoutItem::ensureLayout()
{
    if (m_built)
        return m_root;
    m_built = true;
    const QUrl url = layoutUrl();
    if (url.isEmpty())
        return nullptr;

    auto* engine = sharedEngine();
    m_context = new QQmlContext(engine->rootContext(), this);

    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    QObject* created = component.beginCreate(m_context);
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        m_error = component.errorString();
        qWarning("Layout %s failed: %s", qPrintable(url.toString()), qPrintable(m_error));
        delete created;
        return nullptr;
    }
    if (root->metaObject()->indexOfProperty(kViewProperty) >= 0)
        component.setInitialProperties(root,
                                       {{QString::fromLatin1(kViewProperty), QVariant::fromValue<QObject*>(this)}});
    root->setParentItem(this);
    root->setParent(this);
    component.completeCreate();
    m_root = root;
    m_root->setSize(size());
    layoutReady();
    return m_root;
}

QQuickItem* LayoutItem::child(const QString& objectName) const
{
    if (!m_root)
        return nullptr;
    if (m_root->objectName() == objectName)
        return m_root;
    return m_root->findChild<QQuickItem*>(objectName);
}

QVariant LayoutItem::childProperty(const QString& objectName, const char* property) const
{
    auto* item = child(objectName);
    return item ? item->property(property) : QVariant();
}

void LayoutItem::followLayoutImplicitSize(Qt::Orientations orientations)
{
    QQuickItem* root = m_root;
    if (!root)
        return;
    const bool width = orientations.testFlag(Qt::Horizontal);
    const bool height = orientations.testFlag(Qt::Vertical);
    if (width && height)
        setImplicitSize(root->implicitWidth(), root->implicitHeight());
    else if (height)
        setImplicitHeight(root->implicitHeight());
    else if (width)
        setImplicitWidth(root->implicitWidth());
    if (width)
        connect(root, &QQuickItem::implicitWidthChanged, this,
                [this, root] { setImplicitWidth(root->implicitWidth()); });
    if (height)
        connect(root, &QQuickItem::implicitHeightChanged, this,
                [this, root] { setImplicitHeight(root->implicitHeight()); });
}

void LayoutItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        m_fill.parentChanged();
}

void LayoutItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_root)
        m_root->setSize(newGeometry.size());
}

} // namespace runtime::ui
