// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "program.h"
#include "tk/sprache.h"
#include "tk/zahlen.h"

namespace {
std::string ZeitText(int16_t sekunden) {
    return tk::Uebersetzt(TK_TEXT("Spiel", "Zeit: ")) + tk::ZahlText(sekunden) +
           tk::Uebersetzt(TK_TEXT("Spiel", "sec"));
}
std::string PunkteText(int16_t punkte) { return tk::Uebersetzt(TK_TEXT("Spiel", "Punkte: ")) + tk::ZahlText(punkte); }

// What catching a kringlo does, said without its colour: a plus for a point,
// a cross for a shorter bar, a black edge for ten points.
tk::Kennzeichen ZeichenFuer(const std::string& tag) {
    const std::optional<int> art = tk::GanzeZahl(tag);
    return art == 1 ? tk::Kennzeichen::Plus : art == 2 ? tk::Kennzeichen::Umrandet : tk::Kennzeichen::Kreuz;
}

// What a screen reader says, in the words a player would use.
std::string Sekunden(int n) {
    return tk::Uebersetzt(n == 1 ? TK_TEXT("Spiel", "%1 Sekunde") : TK_TEXT("Spiel", "%1 Sekunden"), {tk::ZahlText(n)});
}
std::string LevelBeginnt(int16_t level, int16_t zeit) {
    return tk::Uebersetzt(TK_TEXT("Spiel", "Level %1 beginnt, %2."), {tk::ZahlText(level), Sekunden(zeit)});
}

// The last seconds of a level, as a player watches the clock: 10, then 5 to 1.
std::optional<std::string> LetzteSekunden(int16_t zeit) {
    if (zeit == 10 || zeit == 5) return tk::Uebersetzt(TK_TEXT("Spiel", "Noch %1"), {Sekunden(zeit)});
    if (zeit >= 1 && zeit < 5) return tk::ZahlText(zeit);
    return std::nullopt;
}
}  // namespace

Form1::Form1(Program& program)
    : Screen({.back = 0x00FF00, .width = 11235, .height = 9705, .maximized = true, .border = tk::Rand::Keiner,
              .controlBox = false, .keyPreview = true, .font = {"System", 9.75f, true},
              .accessibleName = TK_TEXT("Spiel", "Spielfeld")}),
      program(program) {
    zeichenfolge({&Explosion, &Bombe, &Pausenanzeige, &Levelanzeige, &kringlo[7], &Zeitanzeige, &Balken,
                  &Punkteanzeige, &kringlo[6], &kringlo[5], &kringlo[4], &kringlo[3], &kringlo[2], &kringlo[1],
                  &kringlo[0], &Monster});
    // Bar, monster, kringlos and the bomb go where the game puts them.
    festeSteuerelemente({&Pausenanzeige, &Levelanzeige, &Zeitanzeige, &Punkteanzeige});
    Kanone.onTick = [this] { Kanone_Tick(); };
    ExE.onTick = [this] { ExE_Tick(); };
    Bomber.onTick = [this] { Bomber_Tick(); };
    Uhr.onTick = [this] { Uhr_Tick(); };
    Timer1.onTick = [this] { Timer1_Tick(); };
}

void Form1::Load() {
    tk::ZufallSaeenAusUhr();
    for (int16_t& tempo : Tempo)
        tempo = static_cast<int16_t>(tk::RundeGanz(100 + tk::Abrunden(static_cast<double>(tk::Zufall()) * 400)));
    Zeit = 60;
    Punkte = 0;
    Level = 1;
    Zeitanzeige.Caption = ZeitText(Zeit);
    const tk::Bild& gewaehlt = program.startseite.Monster.Picture;
    if (!gewaehlt.leer()) Monster.Picture = gewaehlt;  // takes the picture's own size
    if (program.startseite.Zeichen.Value)
        for (int i = 0; i < kringlo.size(); ++i) kringlo[i].Zeichen = ZeichenFuer(kringlo[i].Tag());
    tk::Ansage(LevelBeginnt(Level, Zeit));
}

// The bar lies on the bottom edge at full width, the monster stands on it.
// Sums of positions and sizes are worked out in double; assigning them stores a float.
void Form1::Resize() {
    Balken.Top = static_cast<double>(ScaleHeight()) - Balken.Height;
    Balken.Left = 20;
    Balken.Width = static_cast<double>(ScaleWidth()) - 40;
    Monster.Top = static_cast<double>(ScaleHeight()) - Monster.Height - Balken.Height;
}

void Form1::KeyDown(int keyCode) {
    const bool pause = Pausenanzeige.Visible;
    if (keyCode == tk::Taste::Leertaste && pause) {
        Level = static_cast<int16_t>(Level + 1);
        Levelanzeige.Caption = tk::Uebersetzt(TK_TEXT("Spiel", "Level: ")) + tk::ZahlText(Level);
        Pausenanzeige.Visible = false;
        Uhr.Enabled = true;
        Timer1.Enabled = true;
        KanoneLaden();
        Zeit = 60;
        Zeitanzeige.Caption = ZeitText(Zeit);
        tk::Ansage(LevelBeginnt(Level, Zeit));
    }
    if (keyCode == tk::Taste::Escape) {
        unload();
        return;
    }
    if (keyCode == tk::Taste::Links) {
        Monster.Left = static_cast<double>(Monster.Left) - 200;
        MonsterAufBalken();
    }
    if (keyCode == tk::Taste::Rechts) {
        Monster.Left = static_cast<double>(Monster.Left) + 200;
        // Only the right end is checked here.
        const double rechts = static_cast<double>(Balken.Left) + Balken.Width - Monster.Width;
        if (Monster.Left > rechts) Monster.Left = rechts;
    }
    if (keyCode == tk::Taste::Enter && !Pausenanzeige.Visible) {
        TimerAnhalten();
        program.kiosk.showModal();
        Punkteanzeige.Caption = PunkteText(Punkte);  // the shop may have spent some
        TimerFortsetzen();
    }
    if (keyCode == tk::Taste::S) StandAnsagen();
}

// What the field shows of the game, on demand: points, time, level and bar,
// and the pause with the key that ends it.
void Form1::StandAnsagen() {
    std::string stand = tk::Uebersetzt(TK_TEXT("Spiel", "%1, Zeit: %2, Level %3."),
                                       {PunkteText(Punkte), Sekunden(Zeit), tk::ZahlText(Level)}) +
                        " " + BalkenHaelt(false);
    if (Pausenanzeige.Visible) stand += " " + std::string(Pausenanzeige.Caption);
    tk::Ansage(stand);
}

void Form1::Timer1_Tick() {
    for (int i = 0; i < kringlo.size(); ++i) {
        tk::Shape& k = kringlo[i];
        k.Top = static_cast<double>(k.Top) + Tempo[i];
        if (Kollision(Monster, k)) {
            std::optional<int> art = tk::GanzeZahl(k.Tag());
            if (art == 1) {
                PunkteDazu(1);
            } else if (art != 2) {
                if (!BalkenKuerzen()) return;  // lost: the field is gone
            } else {
                PunkteDazu(10);
            }
            KringloNeu(i);
        }
        if (k.Top > ScaleHeight()) KringloNeu(i);
    }
}

void Form1::Uhr_Tick() {
    Zeit = static_cast<int16_t>(Zeit - 1);
    Zeitanzeige.Caption = ZeitText(Zeit);
    if (Zeit != 0) {
        if (std::optional<std::string> rest = LetzteSekunden(Zeit)) tk::Ansage(*rest);
        return;
    }
    Timer1.Enabled = false;
    Uhr.Enabled = false;
    if (Level == 1) {
        Pausenanzeige.Visible = true;
        tk::Ansage(std::string(Pausenanzeige.Caption) + " " + PunkteText(Punkte) + ".");
        return;
    }
    TimerAnhalten();
    tk::Ansage(tk::Uebersetzt(TK_TEXT("Spiel", "Gewonnen! %1."), {PunkteText(Punkte)}));
    program.gewonnen.showModal();
    unload();
}

// The throw: from the left or the right edge, with a sideways step that dies
// away over the ScaleHeight / 320 steps the bomb needs to fall through.
void Form1::Kanone_Tick() {
    if (tk::Zufall() < 0.5f) {
        BombeSchritt = static_cast<int16_t>(tk::RundeGanz(tk::Abrunden(static_cast<double>(tk::Zufall()) * 1000 + 200)));
        Bombe.Left = -Bombe.Width();
    } else {
        BombeSchritt = static_cast<int16_t>(tk::RundeGanz(-tk::Abrunden(static_cast<double>(tk::Zufall()) * 1000 + 200)));
        Bombe.Left = ScaleWidth();
    }
    // Only a window without height leaves the range; its bomb is gone after the first step.
    BombeBremse = tk::RundeGanz16(BombeSchritt / (static_cast<double>(ScaleHeight()) / 320)).value_or(0);
    Bombe.Top = 0;
    Bombe.Visible = true;
    Bomber.Enabled = true;
    Kanone.Enabled = false;
}

void Form1::Bomber_Tick() {
    Bombe.Top = static_cast<double>(Bombe.Top) + 320;
    Bombe.Left = static_cast<double>(Bombe.Left) + BombeSchritt;
    BombeSchritt = tk::Summe16Begrenzt(BombeSchritt, -BombeBremse);
    if (Kollision(Monster, Bombe)) {
        Monster.Visible = false;
        Explodieren();
        TimerAnhalten();
        tk::Ansage(tk::Uebersetzt(TK_TEXT("Spiel", "Game Over! Die Bombe hat das Monster getroffen. %1."),
                                  {PunkteText(Punkte)}));
        program.gameOver.showModal();
        unload();
        return;
    }
    if (Kollision(Balken, Bombe)) {
        Explodieren();
        KanoneLaden();
    }
    if (Bombe.Top > ScaleHeight()) {
        Bomber.Enabled = false;
        Bombe.Visible = false;
        KanoneLaden();
    }
}

void Form1::ExE_Tick() {
    Explosion.Visible = false;
    ExE.Enabled = false;
}

// Rectangles that only share an edge overlap too.
bool Form1::Kollision(const tk::Control& a, const tk::Control& b) {
    const double aL = a.Left, aT = a.Top, aB = a.Width, aH = a.Height;
    const double bL = b.Left, bT = b.Top, bB = b.Width, bH = b.Height;
    const bool getrennt = aT > bT + bH || bT > aT + aH || aL > bL + bB || bL > aL + aB;
    return !getrennt;
}

// Only baskets bought with negative counts can push the points to the edge of
// their range; they stay there instead of wrapping.
void Form1::PunkteDazu(int n) {
    Punkte = tk::Summe16Begrenzt(Punkte, n);
    Punkteanzeige.Caption = PunkteText(Punkte);
}

void Form1::MonsterAufBalken() {
    const double balkenEnde = static_cast<double>(Balken.Left) + Balken.Width;
    if (Balken.Left > Monster.Left)
        Monster.Left = Balken.Left;
    else if (static_cast<double>(Monster.Left) + Monster.Width > balkenEnde)
        Monster.Left = balkenEnde - Monster.Width;
}

// Back above the top edge, at a column where it lies wholly inside the window.
void Form1::KringloNeu(int i) {
    tk::Shape& k = kringlo[i];
    k.Top = -k.Height();
    k.Left = tk::Abrunden(static_cast<double>(tk::Zufall()) * (static_cast<double>(ScaleWidth()) - k.Width));
}

// The bar loses 200 twips at each end, but never more than it has: one sold
// down in the shop can be narrower than 400. False when that lost the game.
bool Form1::BalkenKuerzen() {
    const double weg = std::min(400.0, static_cast<double>(Balken.Width));
    Balken.Left = static_cast<double>(Balken.Left) + weg / 2;
    Balken.Width = static_cast<double>(Balken.Width) - weg;
    MonsterAufBalken();
    if (Monster.Width >= Balken.Width) {
        TimerAnhalten();
        tk::Ansage(tk::Uebersetzt(TK_TEXT("Spiel", "Game Over! Der Balken ist kürzer als das Monster. %1."),
                                  {PunkteText(Punkte)}));
        program.gameOver.showModal();
        unload();
        return false;
    }
    // Said once it gets short: a long bar shortens every few seconds.
    if (BalkenRest() <= 3) tk::Ansage(tk::Uebersetzt(TK_TEXT("Spiel", "Balken kürzer! %1"), {BalkenHaelt(true)}));
    return true;
}

// How many more brown kringlos the bar takes before the one that loses: each
// takes 400 twips, and a bar no wider than the monster loses.
long Form1::BalkenRest() const {
    const double uebrig = static_cast<double>(Balken.Width) - Monster.Width;
    return static_cast<long>(std::ceil(uebrig / 400) - 1);
}

// That number in words; the bar named "Er" right after it was named, else "Der Balken".
std::string Form1::BalkenHaelt(bool alsEr) const {
    const long noch = BalkenRest();
    if (noch <= 0) return tk::Uebersetzt(TK_TEXT("Spiel", "Der nächste braune Kringlo ist Game Over!"));
    if (noch == 1)
        return tk::Uebersetzt(alsEr ? TK_TEXT("Spiel", "Er hält noch einen braunen Kringlo aus.")
                                    : TK_TEXT("Spiel", "Der Balken hält noch einen braunen Kringlo aus."));
    return tk::Uebersetzt(alsEr ? TK_TEXT("Spiel", "Er hält noch %1 braune Kringlos aus.")
                                : TK_TEXT("Spiel", "Der Balken hält noch %1 braune Kringlos aus."),
                          {tk::ZahlText(static_cast<double>(noch))});
}

void Form1::KanoneLaden() {
    Kanone.Interval = static_cast<int32_t>(tk::Abrunden(static_cast<double>(tk::Zufall()) * 4000 + 1000));
    Kanone.Enabled = true;
}

// The explosion is centred on the bomb, which is gone.
void Form1::Explodieren() {
    Explosion.Left = static_cast<double>(Bombe.Left) - (static_cast<double>(Explosion.Width) - Bombe.Width) / 2;
    Explosion.Top = static_cast<double>(Bombe.Top) - (static_cast<double>(Explosion.Height) - Bombe.Height) / 2;
    Explosion.Visible = true;
    Bombe.Visible = false;
    ExE.Enabled = true;
    Bomber.Enabled = false;
}

Form1::Timerschalter Form1::LaufendeTimer() const {
    return {.Bomber = Bomber.Enabled, .Kanone = Kanone.Enabled, .ExE = ExE.Enabled, .Uhr = Uhr.Enabled,
            .Timer1 = Timer1.Enabled};
}

void Form1::TimerAnhalten() {
    TimerStand = LaufendeTimer();
    Bomber.Enabled = false;
    Kanone.Enabled = false;
    ExE.Enabled = false;
    Timer1.Enabled = false;
    Uhr.Enabled = false;
}

void Form1::TimerFortsetzen() {
    Bomber.Enabled = TimerStand.Bomber;
    Kanone.Enabled = TimerStand.Kanone;
    ExE.Enabled = TimerStand.ExE;
    Uhr.Enabled = TimerStand.Uhr;
    Timer1.Enabled = TimerStand.Timer1;
}
