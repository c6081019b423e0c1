<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Spiel</name>
    <message>
        <source>Zeit: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Playing field</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Punkte: </source>
        <translation>Points: </translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Bombe</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Geschafft! Für den Nächsten Level einfach die Leertaste drücken!</source>
        <translation>Well done! For the next level just press the space bar!</translation>
    </message>
    <message>
        <source>  Level: 1</source>
        <translation>  Level: 1</translation>
    </message>
    <message>
        <source>Balken</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Punkte: 0</source>
        <translation>Points: 0</translation>
    </message>
    <message>
        <source>brauner Kringlo</source>
        <translation>brown kringlo</translation>
    </message>
    <message>
        <source>grüner Kringlo</source>
        <translation>green kringlo</translation>
    </message>
    <message>
        <source>gelber Kringlo</source>
        <translation>yellow kringlo</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Game Over!</translation>
    </message>
    <message>
        <source>Game Over! Nochmal? Dann klick auf &quot;Ende&quot;.</source>
        <translation>Game Over! Once more? Then click on &quot;End&quot;.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Endlich geschafft</source>
        <translation>Made it at last</translation>
    </message>
    <message>
        <source>Glückwunsch! Du hast gewonnen!</source>
        <translation>Congratulations! You have won!</translation>
    </message>
    <message>
        <source>Highscoreliste</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Zur Startseite</source>
        <translation>Back to start</translation>
    </message>
    <message>
        <source>Die Highscoreliste kann gerade nicht gelesen werden. Sie bleibt, wie sie ist.</source>
        <translation>The high score list cannot be read just now. It stays as it is.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to the start page</translation>
    </message>
    <message>
        <source>Ihr Highscore konnte nicht gespeichert werden!</source>
        <translation>Your high score could not be saved!</translation>
    </message>
    <message>
        <source>NICHT GESPEICHERT!</source>
        <translation>NOT SAVED!</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Monsterauswahl</source>
        <translation>Monster choice</translation>
    </message>
    <message>
        <source>Redieon, der Königs-Raptor</source>
        <translation>Redieon, the King Raptor</translation>
    </message>
    <message>
        <source>Gravkav, der Keulen-Totenschädel</source>
        <translation>Gravkav, the Club Skull</translation>
    </message>
    <message>
        <source>Grimp, der mit dem Karies</source>
        <translation>Grimp, the One with Tooth Decay</translation>
    </message>
    <message>
        <source>Hollidir, das Großmaul</source>
        <translation>Hollidir, the Bigmouth</translation>
    </message>
    <message>
        <source>Darkbat, der Unheimliche</source>
        <translation>Darkbat, the Sinister</translation>
    </message>
    <message>
        <source>Den nehm ich!</source>
        <translation>I&apos;ll take it!</translation>
    </message>
    <message>
        <source>Doch nicht...</source>
        <translation>Never mind...</translation>
    </message>
    <message>
        <source>Das leckerste Kringlospiel</source>
        <translation>The Tastiest Kringlo Game</translation>
    </message>
    <message>
        <source>Bitte geben Sie IHREN Namen in das Textfeld ein!</source>
        <translation>Please type YOUR name into the text box!</translation>
    </message>
    <message>
        <source>KEIN NAME</source>
        <translation>NO NAME</translation>
    </message>
    <message>
        <source>Bitte suchen Sie sich ein Monster in &apos;Monsterauswahl&apos; aus!</source>
        <translation>Please pick a monster under &apos;Monster choice&apos;!</translation>
    </message>
    <message>
        <source>KEIN MONSTER!</source>
        <translation>NO MONSTER!</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spiel Beginnen!</source>
        <translation>Start Game!</translation>
    </message>
    <message>
        <source>     Spiel verlassen</source>
        <translation>     Leave the game</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <source>Supermarkt für Balken</source>
        <translation>Supermarket for Bars</translation>
    </message>
    <message>
        <source>Übrig: </source>
        <translation>Left: </translation>
    </message>
    <message>
        <source> Sie haben nicht genügend Punkte um soviel Holz zu Kaufen! Tut mir leid!</source>
        <translation> You haven&apos;t got enough points to buy that much wood! I&apos;m sorry!</translation>
    </message>
    <message>
        <source> Soviel Balken haben Sie gar nicht, um ihn zu verkaufen! Tut mir leid!</source>
        <translation> You haven&apos;t even got that much bar to sell! I&apos;m sorry!</translation>
    </message>
    <message>
        <source> Soviele Punkte passen nicht auf Ihr Punktekonto! Tut mir leid!</source>
        <translation> That many points don&apos;t fit into your points account! I&apos;m sorry!</translation>
    </message>
    <message>
        <source>Einkaufswagen</source>
        <translation>Shopping cart</translation>
    </message>
    <message>
        <source>Übrig: 0</source>
        <translation>Left: 0</translation>
    </message>
    <message>
        <source>Tschüss!</source>
        <translation>Bye!</translation>
    </message>
    <message>
        <source>Kringlo-Kiosk</source>
        <translation>Kringlo Kiosk</translation>
    </message>
    <message>
        <source>Kaufen!</source>
        <translation>Buy!</translation>
    </message>
    <message>
        <source>  Anzahl</source>
        <translation>  Amount</translation>
    </message>
    <message>
        <source>Balken: 50 Punkte</source>
        <translation>Bar: 50 points</translation>
    </message>
    <message>
        <source>Balken: 25 Punkte</source>
        <translation>Bar: 25 points</translation>
    </message>
    <message>
        <source>Balken: 10 Punkte</source>
        <translation>Bar: 10 points</translation>
    </message>
    <message>
        <source>Balken: 5 Punkte</source>
        <translation>Bar: 5 points</translation>
    </message>
    <message>
        <source>Balken: 2 Punkte</source>
        <translation>Bar: 2 points</translation>
    </message>
    <message>
        <source>Anzahl, Balken: 50 Punkte</source>
        <translation>Amount, bar: 50 points</translation>
    </message>
    <message>
        <source>Anzahl, Balken: 25 Punkte</source>
        <translation>Amount, bar: 25 points</translation>
    </message>
    <message>
        <source>Anzahl, Balken: 10 Punkte</source>
        <translation>Amount, bar: 10 points</translation>
    </message>
    <message>
        <source>Anzahl, Balken: 5 Punkte</source>
        <translation>Amount, bar: 5 points</translation>
    </message>
    <message>
        <source>Anzahl, Balken: 2 Punkte</source>
        <translation>Amount, bar: 2 points</translation>
    </message>
    <message>
        <source>Korb ganz ausleeren</source>
        <translation>Empty the whole basket</translation>
    </message>
    <message>
        <source>    kostet</source>
        <translation>    costs</translation>
    </message>
    <message>
        <source>%1 Sekunde</source>
        <translation>%1 second</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Level %1 beginnt, %2.</source>
        <translation>Level %1 begins, %2.</translation>
    </message>
    <message>
        <source>Noch %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>%1, Zeit: %2, Level %3.</source>
        <translation>%1, time: %2, level %3.</translation>
    </message>
    <message>
        <source>Gewonnen! %1.</source>
        <translation>You won! %1.</translation>
    </message>
    <message>
        <source>Game Over! Die Bombe hat das Monster getroffen. %1.</source>
        <translation>Game Over! The bomb hit the monster. %1.</translation>
    </message>
    <message>
        <source>Game Over! Der Balken ist kürzer als das Monster. %1.</source>
        <translation>Game Over! The bar is shorter than the monster. %1.</translation>
    </message>
    <message>
        <source>Balken kürzer! %1</source>
        <translation>Bar shorter! %1</translation>
    </message>
    <message>
        <source>Der nächste braune Kringlo ist Game Over!</source>
        <translation>The next brown kringlo is Game Over!</translation>
    </message>
    <message>
        <source>Er hält noch einen braunen Kringlo aus.</source>
        <translation>It takes one more brown kringlo.</translation>
    </message>
    <message>
        <source>Der Balken hält noch einen braunen Kringlo aus.</source>
        <translation>The bar takes one more brown kringlo.</translation>
    </message>
    <message>
        <source>Er hält noch %1 braune Kringlos aus.</source>
        <translation>It takes %1 more brown kringlos.</translation>
    </message>
    <message>
        <source>Der Balken hält noch %1 braune Kringlos aus.</source>
        <translation>The bar takes %1 more brown kringlos.</translation>
    </message>
    <message>
        <source>Als erstes tippst du deinen Namen in das Feld ein.Such dir <byte value="xd"/>
dann ein Monster aus &quot;Monsterauswahl&quot; aus. Wenn du <byte value="xd"/>
das getan hast, klicke auf &quot;Spiel <byte value="xd"/>
starten&quot;. Dann beginnt das Spiel. Die grünen Kringlos und die <byte value="xd"/>
gelben Kringlos musst <byte value="xd"/>
du fangen, die braunen nicht. Wenn du einen gelben Kringlo <byte value="xd"/>
fängst, dann bekommst du 10 Punkte.  Wenn du einen <byte value="xd"/>
grünen Kringlo fängst, bekommst du 1 Punkt. Wenn du einen <byte value="xd"/>
braunen Kringlo fängst, wird der Balken kleiner. <byte value="xd"/>
Wenn der Balken kleiner als das Monster ist, hast du verloren. <byte value="xd"/>
Wenn du die Eingabetaste drückst kommst du <byte value="xd"/>
zum Kiosk.Dort kannst du Balken für Punkte kaufen. Wenn du <byte value="xd"/>
genug Balken gekauft hast klick auf &quot;Kaufen&quot; <byte value="xd"/>
und das Spiel geht weiter. Im 2. Level kommt eine <byte value="xd"/>
Bombe,die dich,wenn du sie <byte value="xd"/>
fängst, sofort tötet. Mit S hörst du den Stand.<byte value="xd"/>
</source>
        <translation>First you type your name into the box. Then pick <byte value="xd"/>
a monster under &quot;Monster choice&quot;. When you have <byte value="xd"/>
done that, click on &quot;Start Game!&quot;. Then the game <byte value="xd"/>
begins. You must catch the green kringlos and the <byte value="xd"/>
yellow kringlos, but not the brown ones. When you <byte value="xd"/>
catch a yellow kringlo, you get 10 points. When you <byte value="xd"/>
catch a green kringlo, you get 1 point. When you <byte value="xd"/>
catch a brown kringlo, the bar gets smaller. <byte value="xd"/>
When the bar is smaller than the monster, you have lost. <byte value="xd"/>
When you press the Enter key, you come <byte value="xd"/>
to the kiosk. There you can buy bar for points. When <byte value="xd"/>
you have bought enough bar, click on &quot;Buy!&quot; <byte value="xd"/>
and the game goes on. In level 2 there comes a <byte value="xd"/>
bomb that kills you at once <byte value="xd"/>
if you catch it. Press S to hear where you stand.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Farben schwer zu unterscheiden? Kringlos mit Zeichen</source>
        <translation>Colours hard to tell apart? Kringlos with signs</translation>
    </message>
</context>
</TS>
