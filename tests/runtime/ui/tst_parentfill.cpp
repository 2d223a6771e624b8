#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/ParentFill.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QTest>

#include <functional>
#include <memory>

using runtime::ui::LayoutItem;
using runtime::ui::OverlayLayer;
using runtime::ui::ParentFill;

namespace {

// Set by the fillers' destructors: from then on a resize reaching the item is a call on a half-destroyed object.
bool s_dying = false;

// The layout base with its fill switched on, as AbstractMainView and LazyImage use it.
class FillingLayout : public LayoutItem {
public:
    explicit FillingLayout(QQuickItem* parent = nullptr)
        : LayoutItem(parent)
    {
        setFillsParent(true);
    }
    ~FillingLayout() override { s_dying = true; }
};

// A layout that takes only its parent's height, as LazyImage with a maximum width.
class HeightFillingLayout : public LayoutItem {
public:
    explicit HeightFillingLayout(QQuickItem* parent = nullptr)
        : LayoutItem(parent)
    {
        setWidth(10);
        setFillsParent(true);
    }
    ~HeightFillingLayout() override { s_dying = true; }

protected:
    void fitToParent(const QSizeF& size) override { setHeight(size.height()); }
};

// A painted item holding the fill itself, as CustomSplashScreen.
class FillingPainted : public QQuickPaintedItem {
public:
    explicit FillingPainted(QQuickItem* parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        m_fill.setEnabled(true);
    }
    ~FillingPainted() override { s_dying = true; }
    void paint(QPainter*) override {}

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override
    {
        QQuickPaintedItem::itemChange(change, data);
        if (change == ItemParentHasChanged)
            m_fill.parentChanged();
    }

private:
    ParentFill m_fill{this};
};

class DyingOverlay : public OverlayLayer {
public:
    explicit DyingOverlay(QQuickItem* parent = nullptr)
        : OverlayLayer(parent)
    {
    }
    ~DyingOverlay() override { s_dying = true; }
};

// A parent that changes its size whenever a child leaves it, so a child's destruction resizes it.
class ShrinkingParent : public QQuickItem {
protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override
    {
        QQuickItem::itemChange(change, data);
        if (change == ItemChildRemovedChange)
            setSize(size() - QSizeF(1, 1));
    }
};

using Factory = std::function<QQuickItem*(QQuickItem* parent)>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class ParentFillTest : public QObject {
    Q_OBJECT
private slots:
    void init() { s_dying = false; }

    void followsItsParent_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<bool>("fillsWidth");
        QTest::newRow("layout item") << Factory([](QQuickItem* p) { return new FillingLayout(p); }) << true;
        QTest::newRow("layout item, own fit")
            << Factory([](QQuickItem* p) { return new HeightFillingLayout(p); }) << false;
        QTest::newRow("painted item") << Factory([](QQuickItem* p) { return new FillingPainted(p); }) << true;
        QTest::newRow("overlay layer") << Factory([](QQuickItem* p) { return new DyingOverlay(p); }) << true;
    }

    void followsItsParent()
    {
        QFETCH(Factory, make);
        QFETCH(bool, fillsWidth);
        QQuickItem first;
        QQuickItem second;
        first.setSize({300, 400});
        second.setSize({50, 60});
        std::unique_ptr<QQuickItem> child(make(&first));
        const auto expect = [&](const QSizeF& parentSize) {
            QCOMPARE(child->height(), parentSize.height());
            QCOMPARE(child->width(), fillsWidth ? parentSize.width() : 10.0);
        };
        expect({300, 400});

        first.setSize({320, 480});
        expect({320, 480});

        child->setParentItem(&second);
        expect({50, 60});
        first.setSize({111, 222}); // the old parent is not followed any more
        expect({50, 60});
        second.setSize({70, 80});
        expect({70, 80});

        child->setParentItem(nullptr);
        second.setSize({90, 95}); // nor is the last one once it has no parent
        expect({70, 80});

        child->setParentItem(&first);
        expect({111, 222});
    }

    void aDyingItemIsNotResized_data() { followsItsParent_data(); }

    void aDyingItemIsNotResized()
    {
        QFETCH(Factory, make);
        ShrinkingParent parent;
        parent.setSize({300, 400});
        QPointer<QQuickItem> child = make(&parent);
        QObject watch;
        int late = 0;
        const auto count = [&late] {
            if (s_dying)
                ++late;
        };
        connect(child, &QQuickItem::widthChanged, &watch, count);
        connect(child, &QQuickItem::heightChanged, &watch, count);
        delete child.data(); // leaving the parent shrinks it
        QVERIFY(child.isNull());
        QCOMPARE(parent.size(), QSizeF(299, 399));
        QCOMPARE(late, 0);
    }
};

QTEST_MAIN(ParentFillTest)
#include "tst_parentfill.moc"
