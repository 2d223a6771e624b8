#pragma once

// The closing blocks of the HTML mail bodies that screens build for the e-mail share screen: the common footer
// (sender app and firm, branch list, web site, the environment line) and its form for the specification
// comparison, which also closes the document. Branch list and web site are build settings.
//
//   const QString body = QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>") +
//                        htmlText(item->name()) + commonEmailFooter();
//
// Text from records goes into a body through htmlText(): markup characters are escaped, so that a name can neither
// close a tag nor add one; a text without them comes out unchanged.

#include <QString>

namespace qor::views {

QString commonEmailFooter();
QString comparisonEmailFooter();
// The text as HTML character data: &, <, > and " escaped, everything else as it is.
QString htmlText(const QString& text);

} // namespace qor::views
