#pragma once
// A property of a control or timer that reads and assigns like a plain
// variable (Monster.Left = Balken.Left) and tells its owner when it changes,
// so the widget on screen follows. Every access is checked: a control of an
// unloaded screen must not be touched.
#include <string>
#include <utility>

namespace tk {

enum class Aspekt { Geometrie, Sichtbar, Text, Bild, Zeit };

class Eigentuemer {
public:
    virtual void zugriffPruefen() const = 0;
    virtual void geaendert(Aspekt) = 0;

protected:
    ~Eigentuemer() = default;
};

template <class T>
class Eigenschaft {
public:
    Eigenschaft(Eigentuemer& owner, Aspekt aspekt, T wert = T{})
        : owner_(owner), aspekt_(aspekt), wert_(std::move(wert)) {}
    Eigenschaft(const Eigenschaft&) = delete;

    operator const T&() const {
        owner_.zugriffPruefen();
        return wert_;
    }
    const T& operator()() const { return *this; }
    Eigenschaft& operator=(T wert) {
        owner_.zugriffPruefen();
        if (!(wert == wert_)) {
            wert_ = std::move(wert);
            owner_.geaendert(aspekt_);
        }
        return *this;
    }
    Eigenschaft& operator=(const Eigenschaft& other) { return *this = T(static_cast<const T&>(other)); }

    // For the toolkit itself: no check, no notice.
    const T& intern() const { return wert_; }
    void setzeIntern(T wert) { wert_ = std::move(wert); }

private:
    Eigentuemer& owner_;
    Aspekt aspekt_;
    T wert_;
};

// Called when code touches a control of an unloaded screen. Tests install a
// reporter; the game asserts in debug builds and otherwise carries on safely.
using Verletzungsmelder = void (*)(const std::string&);
void setzeVerletzungsmelder(Verletzungsmelder);
void meldeVerletzung(const std::string& was);

}  // namespace tk
