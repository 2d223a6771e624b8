// The table of embedded pictures and the one chooser of their density variants.

#include "app/model/AssetsModel.h"

#include <QSignalSpy>
#include <QtTest>

using qor::model::AssetsModel;
using Rule = AssetsModel::VariantRule;
using velmora::utils::EmbeddedPicture;

// Checks how a base picture name, a usage rule and the facts of a screen become the name of a
// density variant, and that the names lead to embedded pictures that decode. The table in
// variants_data feeds variants, which passes the facts in explicitly, so no row depends on the
// machine running the tests. The other slots check the name table, the sizes of the variants, the
// resource files of the home modules and the change notification. Pictures are static members
// shared by the slots, so the slot that replaces two of them puts both back.
class TestAssetsModel : public QObject {
    Q_OBJECT

private slots:
    void variants_data()
    {
        // Rows stream their values in the order of these columns, and QTest checks the types while
        // running. That is why densities are written as 160.0 and not 160, and why the names may
        // be plain literals: QTest turns a const char* into a QString.
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");

        // The platform name is followed by a version in these texts, so the chooser has to
        // recognise the platform inside a longer text, not by comparing the whole.
        const QString android = QStringLiteral("Android 4.4.2");
        const QString linuxDesktop = QStringLiteral("Linux 6.1.0");
        const QString iphone = QStringLiteral("iPhone OS 7.0.4");

        // small Android phone, both shapes
        QTest::newRow("android 480x800@160 action bar")
            << android << 480 << 800 << 160.0 << Rule::ActionBarIcon << "backbutton"
            << "backbutton160";
        QTest::newRow("android 480x800@160 row arrow") << android << 480 << 800 << 160.0 << Rule::RowArrow << "arrow"
                                                       << "arrow160";
        QTest::newRow("android 800x480@160 facebook")
            << android << 800 << 480 << 160.0 << Rule::ActionBarIcon << "facebookIcon"
            << "facebookIcon160";
        // This rule differs from ActionBarIcon at the dense end: at 480 dpi on Android it stays
        // with the plain picture, while here, on a small Android screen, both give the 160
        // variant.
        QTest::newRow("android 480x800@160 account back")
            << android << 480 << 800 << 160.0 << Rule::SmallAndroidOnly << "backbutton"
            << "backbutton160";
        // the bounds of a small screen
        QTest::newRow("900x500@199 small") << android << 900 << 500 << 199.0 << Rule::RowArrow << "arrow"
                                           << "arrow160";
        // One pixel over the bound. A screen is small when its long side is at most 900, its short
        // side at most 500 and its density below 200, so 900x500@199 gives arrow160 and
        // 901x500@199 gives arrow.
        QTest::newRow("901x500@199 not small") << android << 901 << 500 << 199.0 << Rule::RowArrow << "arrow"
                                               << "arrow";
        QTest::newRow("900x501@199 not small") << android << 900 << 501 << 199.0 << Rule::RowArrow << "arrow"
                                               << "arrow";
        // The bounds apply to the long and the short side, not to X and Y: turning the device must
        // not change the picture.
        QTest::newRow("500x900@199 small") << android << 500 << 900 << 199.0 << Rule::RowArrow << "arrow"
                                           << "arrow160";
        QTest::newRow("501x900@199 not small") << android << 501 << 900 << 199.0 << Rule::RowArrow << "arrow"
                                               << "arrow";
        // The density bound is exclusive. 199 still counts as small, 200 does not, even though
        // 480x800 fits both side limits.
        QTest::newRow("480x800@200 not small") << android << 480 << 800 << 200.0 << Rule::ActionBarIcon << "homeIcon"
                                               << "homeIcon";
        QTest::newRow("600x1024@160 not small") << android << 600 << 1024 << 160.0 << Rule::ActionBarIcon << "tire"
                                                << "tire";
        // dense Android
        QTest::newRow("android @400 action bar") << android << 1080 << 1920 << 400.0 << Rule::ActionBarIcon << "share"
                                                 << "share400";
        // The dense bound is inclusive: 400 gives share400, 399 falls back to the plain share.
        QTest::newRow("android @399 action bar") << android << 1080 << 1920 << 399.0 << Rule::ActionBarIcon << "share"
                                                 << "share";
        QTest::newRow("android @480 row arrow") << android << 1080 << 1920 << 480.0 << Rule::RowArrow << "arrow"
                                                << "arrow400";
        QTest::newRow("android @480 account back")
            << android << 1080 << 1920 << 480.0 << Rule::SmallAndroidOnly << "backbutton"
            << "backbutton";
        // SmallOnly has no dense variant, so 480 dpi yields the plain arrow where RowArrow yields
        // arrow400.
        QTest::newRow("android @480 account arrow") << android << 1080 << 1920 << 480.0 << Rule::SmallOnly << "arrow"
                                                    << "arrow";
        // A desktop Linux text takes the Android branch. ActionBarIcon gives no variant on iOS, so
        // the 400 suffix here shows which branch was taken.
        QTest::newRow("linux desktop counts as android")
            << linuxDesktop << 1080 << 1920 << 420.0 << Rule::ActionBarIcon << "refreshIcon"
            << "refreshIcon400";
        // The platform is recognised whatever the letter case, and without a version behind it.
        QTest::newRow("system text in capitals")
            << "ANDROID" << 480 << 800 << 120.0 << Rule::ActionBarIcon << "sendIconEmail"
            << "sendIconEmail160";
        // iOS
        QTest::newRow("ios dense action bar stays plain")
            << iphone << 1242 << 2208 << 401.0 << Rule::ActionBarIcon << "homeIcon"
            << "homeIcon";
        // Row arrows follow density on both platforms, unlike the action bar icons, which stay
        // plain on iOS at either end.
        QTest::newRow("ios dense row arrow") << iphone << 1242 << 2208 << 401.0 << Rule::RowArrow << "arrow"
                                             << "arrow400";
        QTest::newRow("ios small action bar stays plain")
            << iphone << 320 << 480 << 163.0 << Rule::ActionBarIcon << "twitterIcon"
            << "twitterIcon";
        QTest::newRow("ios small row arrow") << iphone << 320 << 480 << 163.0 << Rule::RowArrow << "arrow"
                                             << "arrow160";
        QTest::newRow("ios small account back")
            << iphone << 320 << 480 << 163.0 << Rule::SmallAndroidOnly << "backbutton"
            << "backbutton";
        QTest::newRow("ios small account arrow") << iphone << 320 << 480 << 163.0 << Rule::SmallOnly << "arrow"
                                                 << "arrow160";
        QTest::newRow("ios dense account arrow") << iphone << 1242 << 2208 << 401.0 << Rule::SmallOnly << "arrow"
                                                 << "arrow";
        // video rows: 300 dpi bounds a small screen
        QTest::newRow("480x800@240 row arrow") << iphone << 480 << 800 << 240.0 << Rule::RowArrow << "arrow"
                                               << "arrow";
        // Same screen as the row before, other rule: 240 is above the usual limit of 200 but below
        // the 300 used for video rows, so the result changes from arrow to arrow160.
        QTest::newRow("480x800@240 video arrow") << iphone << 480 << 800 << 240.0 << Rule::VideoRowArrow << "arrow"
                                                 << "arrow160";
        QTest::newRow("480x800@300 video arrow") << android << 480 << 800 << 300.0 << Rule::VideoRowArrow << "arrow"
                                                 << "arrow";
        QTest::newRow("dense video arrow") << android << 1080 << 1920 << 400.0 << Rule::VideoRowArrow << "arrow"
                                           << "arrow400";
    }

    // Runs once for each row of variants_data and checks the two entry points against each other:
    // the name alone, and the picture looked up by that name.
    void variants()
    {
        QFETCH(QString, os);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        QFETCH(Rule, rule);
        QFETCH(QString, base);
        QFETCH(QString, expected);

        AssetsModel::ScreenFacts facts;
        facts.os = os;
        facts.screenResolutionX = width;
        facts.screenResolutionY = height;
        facts.screenDPI = dpi;
        QCOMPARE(AssetsModel::variantName(base, rule, facts), expected);
        QCOMPARE(AssetsModel::variant(base, rule, facts), AssetsModel::picture(expected));
        // An unknown name yields a null picture, so the comparison above would also hold for a
        // misspelt expectation. This line rules out two nulls being equal.
        QVERIFY(!AssetsModel::variant(base, rule, facts).isNull());
    }

    void bannerAndPlaceholder()
    {
        QCOMPARE(AssetsModel::banner(true), AssetsModel::qorTablet());
        QCOMPARE(AssetsModel::banner(false), AssetsModel::qor());
        QCOMPARE(AssetsModel::usedPlaceholder(QStringLiteral("CARS")), AssetsModel::usedCarImage());
        QCOMPARE(AssetsModel::usedPlaceholder(QStringLiteral("BIKES")), AssetsModel::usedBikeImage());
        // The match is exact and the bike picture is the fallback: lower case "cars" and a null
        // category both end there.
        QCOMPARE(AssetsModel::usedPlaceholder(QStringLiteral("cars")), AssetsModel::usedBikeImage());
        QCOMPARE(AssetsModel::usedPlaceholder(QString()), AssetsModel::usedBikeImage());
    }

    void everyMemberIsARealPicture()
    {
        // Pins the size of the table. Adding or removing a picture has to change this number as
        // well.
        QCOMPARE(AssetsModel::names().size(), 37);
        for (const auto& name : AssetsModel::names()) {
            // Decodes the image instead of just looking at the address, so a name whose resource
            // is absent or unreadable fails here, with the name as the message.
            const QImage bitmap = AssetsModel::picture(name).instantiate();
            QVERIFY2(!bitmap.isNull(), qPrintable(name));
            QCOMPARE(AssetsModel::picture(name).url(), QUrl(QStringLiteral("qrc:/assets/%1.png").arg(name)));
        }
        // 200 is a density bound, not a suffix, so there is no such name. The line below does the
        // same for a home module picture, which is embedded under icons/ but is not a member of
        // the table.
        QVERIFY(AssetsModel::picture(QStringLiteral("arrow200")).isNull());
        QVERIFY(!AssetsModel::contains(QStringLiteral("Showroom")));
    }

    void variantsGrowWithDensity()
    {
        for (const auto& base : {"arrow", "backbutton", "homeIcon", "refreshIcon", "share", "tire", "twitterIcon",
                                 "facebookIcon", "sendIconEmail"}) {
            const QString name = QString::fromLatin1(base);
            const QSize small = AssetsModel::picture(name + "160").instantiate().size();
            const QSize plain = AssetsModel::picture(name).instantiate().size();
            const QSize dense = AssetsModel::picture(name + "400").instantiate().size();
            // Both steps are strict: two variants holding the same bitmap would fail, as would a
            // swapped 160 and 400.
            QVERIFY2(small.width() < plain.width() && plain.width() < dense.width(), base);
            QVERIFY2(small.height() < plain.height() && plain.height() < dense.height(), base);
        }
    }

    void homeModulePicturesAreEmbedded()
    {
        // These files are addressed by resource path, outside the table of names, so a renamed
        // file would not be noticed by everyMemberIsARealPicture.
        for (const auto& file :
             {"icons/Showroom", "icons/Maintenance", "icons/Assistance", "icons/usedVehicle", "icons/Mechanic",
              "icons/RentACar", "icons/Dealers", "icons/News", "icons/Account", "selectedicon/showroomSelected",
              "selectedicon/maintenanceSelected", "selectedicon/assistanceSelected", "selectedicon/usedVehicleSelected",
              "selectedicon/mechanicSelected", "selectedicon/rentACarSelected", "selectedicon/dealersSelected",
              "selectedicon/newsSelected", "selectedicon/accountSelected"}) {
            const EmbeddedPicture picture(QStringLiteral(":/assets/%1.png").arg(QLatin1String(file)));
            QVERIFY2(!picture.instantiate().isNull(), file);
        }
    }

    void assigningAMemberNotifies()
    {
        QSignalSpy spy(AssetsModel::staticEventDispatcher(), &qor::model::AssetsModelDispatcher::propertyChange);
        // Read before anything is assigned, because it serves twice: as the expected old value in
        // the notification and as the value to restore.
        const EmbeddedPicture original = AssetsModel::share();
        const EmbeddedPicture other = AssetsModel::tire();

        QVERIFY(AssetsModel::setPicture(QStringLiteral("share"), other));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), QStringLiteral("share"));
        // The signal carries the name, then the old value, then the new one.
        QCOMPARE(spy[0][1].value<EmbeddedPicture>(), original);
        QCOMPARE(spy[0][2].value<EmbeddedPicture>(), other);
        QCOMPARE(AssetsModel::share(), other);

        QVERIFY(AssetsModel::setPicture(QStringLiteral("share"), other)); // the same value again: no notification
        QCOMPARE(spy.size(), 1);

        const EmbeddedPicture twitter = AssetsModel::twitterIcon160();
        QVERIFY(AssetsModel::setPicture(QStringLiteral("twitterIcon160"), other)); // a plain member
        QCOMPARE(AssetsModel::twitterIcon160(), other);
        QCOMPARE(spy.size(), 1);

        // An unknown name is refused with false. An unchanged value, as above, still counts as
        // success.
        QVERIFY(!AssetsModel::setPicture(QStringLiteral("nothing"), other));
        QVERIFY(AssetsModel::setPicture(QStringLiteral("share"), original));
        QVERIFY(AssetsModel::setPicture(QStringLiteral("twitterIcon160"), twitter));
        // Two notifications in all: share replaced and share restored. The repeated value, the
        // unknown name and both assignments to twitterIcon160 add none.
        QCOMPARE(spy.size(), 2);
    }
};

// The class is declared in a source file, so the moc output for it is included below, after the
// complete class.
QTEST_MAIN(TestAssetsModel)
#include "tst_assetsmodel.moc"
