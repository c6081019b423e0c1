// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A property of a control or timer that reads and assigns like a plain
// variable (Monster.Left = Balken.Left) and tells its owner when it changes,
// so the widget on screen follows. Every access is checked: a control of an
// unloaded screen must not be touched.
#include <type_traits>
#include <utility>

namespace tk {

enum class Aspekt { Geometrie, Sichtbar, Text, Bild, Wert, Zeit, Wahl };  // Wert: a check box's tick, a shape's sign; Wahl: a chosen monster

template <class T>
class Eigenschaft;

// What owns properties: controls and timers.
class Eigentuemer {
protected:
    ~Eigentuemer() = default;

    // For the toolkit itself: the value without check or notice.
    template <class T>
    static const T& wert(const Eigenschaft<T>& e) {
        return e.wert_;
    }
    template <class T>
    static void setze(Eigenschaft<T>& e, std::type_identity_t<T> wert) {
        e.wert_ = std::move(wert);
    }

private:
    template <class T>
    friend class Eigenschaft;
    virtual void zugriffPruefen() const = 0;
    virtual void geaendert(Aspekt) = 0;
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

private:
    friend class Eigentuemer;
    Eigentuemer& owner_;
    Aspekt aspekt_;
    T wert_;
};

}  // namespace tk
