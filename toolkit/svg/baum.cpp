// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's XML as elements, their attributes with style="..." taken apart, every
// id; what an editor keeps for itself left out.
#include "svg/svginnen.h"

#include <QXmlStreamReader>

namespace tk::detail::svg {

namespace {

const QString svgRaum = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlinkRaum = QStringLiteral("http://www.w3.org/1999/xlink");

// What a style="..." may set: the presentation attributes read here, no more,
// so that a property we do not draw is an error and not a silent gap.
const QStringList stilEigenschaften{"fill",           "fill-opacity",      "fill-rule",        "stroke",
                                    "stroke-width",   "stroke-opacity",    "stroke-linecap",   "stroke-linejoin",
                                    "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity",
                                    "display",        "clip-path",         "stop-color",       "stop-opacity"};

// "fill:#fff;stroke-width:2": each property replaces the attribute of its name, as a
// style outranks attributes. An editor's own properties (-inkscape-...) are its notes.
void stilLesen(const Ort& ort, Element& e, const QString& text) {
    for (const QString& teil : text.split(u';')) {
        if (teil.trimmed().isEmpty()) continue;
        const qsizetype doppelpunkt = teil.indexOf(u':');
        if (doppelpunkt < 0) ort.fehler(QStringLiteral("style %1 is not understood").arg(teil.trimmed()));
        const QString name = teil.first(doppelpunkt).trimmed(), wert = teil.sliced(doppelpunkt + 1).trimmed();
        if (name.startsWith(u'-')) continue;
        if (!stilEigenschaften.contains(name))
            ort.fehler(QStringLiteral("style property %1 is not understood").arg(name));
        std::erase_if(e.attribute, [&](const Attribut& a) { return a.name == name; });
        e.attribute.push_back({name, wert, true});
    }
}

// The element whose start the reader stands on; none for what is not drawn and may
// hold anything. An editor keeps its own notes in its own namespace (sodipodi:namedview,
// rdf:RDF) and in <metadata>; <title> and <desc> are words only.
std::unique_ptr<Element> element(QStringView datei, const QXmlStreamReader& x, bool wurzel) {
    auto e = std::make_unique<Element>();
    e->name = x.name().toString();
    e->zeile = x.lineNumber();
    const Ort ort{datei, e->zeile};
    const bool svg = x.namespaceUri() == svgRaum;
    if (!wurzel && !x.namespaceUri().isEmpty() && (!svg || e->name == "metadata" || e->name == "title" || e->name == "desc"))
        return nullptr;
    if (!svg) ort.fehler(QStringLiteral("<%1> is not an SVG element").arg(x.qualifiedName()));
    std::optional<QString> stilText;
    for (const QXmlStreamAttribute& a : x.attributes()) {
        const QString name = a.name().toString(), wert = a.value().toString();
        if (a.namespaceUri() == xlinkRaum && name == "href") {
            if (!e->wert("href")) e->attribute.push_back({name, wert});  // a plain href wins
        } else if (!a.namespaceUri().isEmpty()) {
            continue;  // inkscape:label, sodipodi:nodetypes, xml:space and the like
        } else if (name == "style") {
            stilText = wert;
        } else if (name == "href") {
            std::erase_if(e->attribute, [](const Attribut& b) { return b.name == "href"; });
            e->attribute.push_back({name, wert});
        } else {
            e->attribute.push_back({name, wert});
        }
    }
    if (stilText) stilLesen(ort, *e, *stilText);
    return e;
}

// Every id, for use, url(#...), href and clip-path.
void idsSammeln(Baum& b) {
    std::vector<const Element*> offen{b.svg.get()};
    while (!offen.empty()) {
        const Element* e = offen.back();
        offen.pop_back();
        for (const Attribut& a : e->attribute)
            if (a.name == "id" && b.ids.contains(a.wert)) b.fehler(*e, QStringLiteral("id %1 twice").arg(a.wert));
            else if (a.name == "id") b.ids.insert(a.wert, e);
        for (const auto& k : e->kinder) offen.push_back(k.get());
    }
}

}  // namespace

Baum xmlLesen(const QByteArray& text, const QString& datei) {
    Baum b;
    b.datei = datei;
    QXmlStreamReader x(text);
    std::vector<Element*> stapel;
    while (!x.atEnd()) {
        switch (x.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto e = element(b.datei, x, stapel.empty());
                if (!e && stapel.size() == 1 && x.name() == u"title" && x.namespaceUri() == svgRaum) {
                    // The drawing's own title: what it shows, in words, for a screen reader.
                    b.titel = x.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                    break;
                }
                if (!e) {
                    x.skipCurrentElement();
                    break;
                }
                Element* roh = e.get();
                if (stapel.empty()) {
                    b.svg = std::move(e);
                } else {
                    stapel.back()->kinder.push_back(std::move(e));
                }
                stapel.push_back(roh);
                break;
            }
            case QXmlStreamReader::EndElement: stapel.pop_back(); break;
            case QXmlStreamReader::Characters:
                if (!x.isWhitespace())
                    Ort{b.datei, x.lineNumber()}.fehler(QStringLiteral("text is not drawn: \"%1\"").arg(x.text().trimmed()));
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::ProcessingInstruction:
                Ort{b.datei, x.lineNumber()}.fehler(QStringLiteral("no document types, entities or processing instructions"));
            default: break;  // the declaration, comments
        }
    }
    if (x.hasError()) Ort{b.datei, x.lineNumber()}.fehler(x.errorString());
    if (!b.svg || b.svg->name != "svg") Ort{b.datei, 1}.fehler(QStringLiteral("no <svg> element"));
    idsSammeln(b);
    return b;
}

const Element& Baum::verweis(const Element& e, const QString& id) const {
    const Element* z = ids.value(id);
    if (!z) fehler(e, QStringLiteral("no element with id %1").arg(id));
    return *z;
}

void Attribute::fertig() const {
    for (size_t i = 0; i < e_.attribute.size(); ++i) {
        if (genommen_[i]) continue;
        const Attribut& a = e_.attribute[i];
        const QString was = a.imStil ? QStringLiteral("unknown property %1 in style on <%2>")
                                     : QStringLiteral("unknown attribute %1 on <%2>");
        b_.fehler(e_, was.arg(a.name, e_.name));
    }
}

}  // namespace tk::detail::svg
