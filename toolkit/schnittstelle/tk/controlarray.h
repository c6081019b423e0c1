// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Controls that share one handler, which receives the element's index.
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "tk/control.h"

namespace tk {

template <class C, int N>
class ControlArray {
public:
    // One row per element: a table with a row too many or too few does not compile.
    template <class Owner, int Zeilen>
        requires(Zeilen == N)
    ControlArray(Owner* owner, const Design (&rows)[Zeilen]) {
        for (const Design& row : rows) elemente_.push_back(std::make_unique<C>(owner, row));
    }

    // Rows made by a function of the index, for arrays laid out in a pattern.
    template <class Owner, std::invocable<int> Zeile>
    ControlArray(Owner* owner, Zeile zeile) {
        for (int i = 0; i < N; ++i) elemente_.push_back(std::make_unique<C>(owner, zeile(i)));
    }

    C& operator[](int i) { return *elemente_.at(static_cast<size_t>(i)); }
    const C& operator[](int i) const { return *elemente_.at(static_cast<size_t>(i)); }
    static constexpr int size() { return N; }

    void onClick(std::function<void(int)> handler) {
        for (int i = 0; i < N; ++i) (*this)[i].onClick = [handler, i] { handler(i); };
    }
    void onChange(std::function<void(int)> handler) {
        for (int i = 0; i < N; ++i) (*this)[i].onChange = [handler, i] { handler(i); };
    }

private:
    std::vector<std::unique_ptr<C>> elemente_;
};

}  // namespace tk
