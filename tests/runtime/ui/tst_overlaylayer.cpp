/*
 * Checks that an overlay layer takes its parent's size and keeps following it, that its items are
 * stacked in opening order with the last one on top, and that it can be deleted while its parent
 * lives on.
 */
#include "runtime/ui/OverlayLayer.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>

using runtime::ui::OverlayLayer;

class OverlayLayerTest : public QObject {
    Q_OBJECT
private slots:
    void stacksInOpeningOrderAndFollowsItsParent()
    {
        QQuickWindow window;
        window.contentItem()->setSize({300, 400});
        auto* layer = new OverlayLayer(window.contentItem());
        QCOMPARE(layer->size(), QSizeF(300, 400));
        QQuickItem first, second;
        layer->open(&first);
        layer->open(&second, true);
        QCOMPARE(layer->top(), &second);
        QCOMPARE(layer->items(), QList<QQuickItem*>({&first, &second}));
        // Closing the top item uncovers the one below it.
        layer->close(&second);
        QCOMPARE(layer->top(), &first);
        // Only the parent is resized; the layer has to follow without being told.
        window.contentItem()->setSize({500, 600});
        QCOMPARE(layer->size(), QSizeF(500, 600));
        layer->close(&first);
        QCOMPARE(layer->count(), 0);
    }

    void aDestroyedLayerLeavesItsParentCleanly()
    {
        QQuickWindow window;
        QPointer<OverlayLayer> layer = new OverlayLayer(window.contentItem());
        delete layer.data(); // used to call into the half-destroyed layer when it left its parent
        QVERIFY(layer.isNull());
    }
};

QTEST_MAIN(OverlayLayerTest)
#include "tst_overlaylayer.moc"
