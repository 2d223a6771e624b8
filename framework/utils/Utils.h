#pragma once

// Font sizes relative to the application's base font size, and run-time style changes.
//
//   Utils::incrementFontSize(2);     // base ("global", "fontSize") + 2, fraction cut off
//   Utils::setStyleManager("com.velmora.components.ImageButton", "width", 288);

#include <QString>
#include <QVariant>

namespace velmora::utils {

class Utils {
public:
    Utils() = delete;

    // The base font size plus n (minus n), read at the moment of the call, as a whole number (fraction cut off).
    static int incrementFontSize(double n);
    static int decrementFontSize(double n);
    // The base font size: the style ("global", "fontSize"); 0 when unset.
    static double baseFontSize();
    // Sets one style of a selector ("com.velmora.components.ImageButton", ".newsItemRendererView") at once;
    // layouts bound to it follow.
    static void setStyleManager(const QString& selector, const QString& styleName, const QVariant& value);
};

} // namespace velmora::utils
