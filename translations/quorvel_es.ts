<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TGateForm</name>
    <message>
        <source>on</source>
        <extracomment>State of a transistor that conducts, beside its symbol in a black box of 17-px monospaced type; screen readers say it after the name (&quot;M1 on&quot;). At most 5 letters (the box stops at a wire): the textbooks&apos; word, or its usual abbreviation.</extracomment>
        <translation>cond.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>State of a transistor that does not conduct, as &quot;on&quot; is shown.</extracomment>
        <translation>corte</translation>
    </message>
    <message>
        <source>%1, or press %2</source>
        <extracomment>What a screen reader adds to a switch: %1 is the hint &quot;Click to open/close the switch&quot;, %2 the key (A or B) that works it.</extracomment>
        <translation>%1, o pulse %2</translation>
    </message>
    <message>
        <source>Switch %1, %2</source>
        <extracomment>Name of a switch for screen readers: %1 is its input (A or B), %2 its state, &quot;closed&quot; or &quot;open&quot;.</extracomment>
        <translation>Interruptor %1, %2</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>State of a switch for screen readers: its lever lies on both contacts.</extracomment>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>State of a switch for screen readers: its lever is lifted.</extracomment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>Lamp A</source>
        <extracomment>Screen readers&apos; name of the lamp of input A, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lámpara A</translation>
    </message>
    <message>
        <source>Lamp B</source>
        <extracomment>Screen readers&apos; name of the lamp of input B, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lámpara B</translation>
    </message>
    <message>
        <source>Output lamp</source>
        <extracomment>Screen readers&apos; name of the lamp at the output, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lámpara de salida</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>State of a lamp for screen readers: shining.</extracomment>
        <translation>encendida</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>State of a lamp for screen readers: not shining.</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>Click to open/close the switch</source>
        <extracomment>Hint shown while the mouse rests on the lever of a switch; screen readers read it too. One short line.</extracomment>
        <translation>Haga clic para abrir o cerrar el interruptor</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Heading over the truth table, bold 17 px, centred in a box of 153 px (the width of the table under it).</extracomment>
        <translation>Tabla de verdad</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of every gate window, as of the first window.</extracomment>
        <translation>Puertas lógicas con MOSFET</translation>
    </message>
    <message>
        <source>MOSFET and resistor NAND gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 356 px wide and may grow to the right only.</extracomment>
        <translation>Puerta NAND con MOSFET y resistencia.</translation>
    </message>
    <message>
        <source>The output of a NAND gate is low only when all of the inputs are high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 791 px (the box holds no second line).</extracomment>
        <translation>La salida de una puerta NAND solo está en nivel bajo cuando todas las entradas están en nivel alto.</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in series require both M1 and M2 to be turned on to pull the output low. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>La resistencia de pull-up R1 pone la salida en nivel alto por defecto. Los dos MOSFET de canal N en serie solo llevan la salida a nivel bajo si M1 y M2 conducen a la vez. Así, cuando las dos entradas A y B están en nivel alto, la tensión de salida se lleva a nivel bajo; si no, está en nivel alto.</translation>
    </message>
    <message>
        <source> off </source>
        <extracomment>State of a transistor when the window is first drawn: not conducting. The same word as &quot;off&quot;, in the same black box; keep the blank before and after a word of up to 3 letters, drop them for a longer one.</extracomment>
        <translation>corte</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The output of the gate, 18 px, at the right end of the wire from the output lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the letter the textbooks give the output (S, U, Y ...).</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>MOSFET (CMOS) NAND gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 312 px wide and may grow to the right only.</extracomment>
        <translation>Puerta NAND con MOSFET (CMOS).</translation>
    </message>
    <message>
        <source>When input A or input B is low, one at least of the two P-channel MOSFETs in parallel M3 and M4 is turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and M2. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>Cuando la entrada A o la entrada B está en nivel bajo, al menos uno de los dos MOSFET de canal P en paralelo, M3 y M4, conduce y lleva la tensión de salida a nivel alto. Si no, los MOSFET de canal N M1 y M2 la llevan a nivel bajo. Así, cuando las dos entradas A y B están en nivel alto, la salida está en nivel bajo; si no, en nivel alto.</translation>
    </message>
    <message>
        <source> on </source>
        <extracomment>State of a transistor when the window is first drawn: conducting. The same word as &quot;on&quot;, in the same black box; keep the blank before and after a word of up to 3 letters, drop them for a longer one.</extracomment>
        <translation>cond.</translation>
    </message>
    <message>
        <source>MOSFET and resistor NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 355 px wide and may grow to the right only.</extracomment>
        <translation>Puerta NOR con MOSFET y resistencia.</translation>
    </message>
    <message>
        <source>The output of an NOR gate is low when any input is high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 863 px (the box holds no second line).</extracomment>
        <translation>La salida de una puerta NOR está en nivel bajo en cuanto una entrada está en nivel alto.</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in parallel pull the output low for either M1 or M2 being turned on . Thus, when either input A or B is high, the output voltage is pulled low; when the two inputs are low, it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>La resistencia de pull-up R1 pone la salida en nivel alto por defecto. Los dos MOSFET de canal N en paralelo llevan la salida a nivel bajo en cuanto M1 o M2 conduce. Así, cuando la entrada A o la B está en nivel alto, la tensión de salida se lleva a nivel bajo; cuando las dos entradas están en nivel bajo, está en nivel alto.</translation>
    </message>
    <message>
        <source>MOSFET (CMOS) NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 295 px wide and may grow to the right only.</extracomment>
        <translation>Puerta NOR con MOSFET (CMOS).</translation>
    </message>
    <message>
        <source>When both input A and input B are low, the two P-channel MOSFETs in series M3 and M4 are turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and/or M2. Thus, when the two inputs A and B are low, the output voltage is pulled high; else it is low.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>Cuando las entradas A y B están ambas en nivel bajo, los dos MOSFET de canal P en serie, M3 y M4, conducen y llevan la tensión de salida a nivel alto. Si no, los MOSFET de canal N M1 y/o M2 la llevan a nivel bajo. Así, cuando las dos entradas A y B están en nivel bajo, la salida está en nivel alto; si no, en nivel bajo.</translation>
    </message>
    <message>
        <source>  Out</source>
        <extracomment>Title of the output column of the truth table, bold 15 px, in a column 53 px wide; the two blanks before it place it: keep them. The same word as the label &quot;Out&quot; in the schematic.</extracomment>
        <translation>  S</translation>
    </message>
</context>
<context>
    <name>TPictureKeys</name>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the list of the save dialog (Ctrl+S in a gate window). Keep &quot;(*.png)&quot; as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the save dialog that Ctrl+S opens in a gate window, and of the message when saving fails.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the system&apos;s language.</extracomment>
        <translation>No se pudo guardar la imagen como %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Title bar of the About box; keep the program&apos;s name as it is.</extracomment>
        <translation>Acerca de «Quorvel»</translation>
    </message>
    <message>
        <source>Basic logic gates circuits:</source>
        <extracomment>First line of the About box.</extracomment>
        <translation>Circuitos básicos de puertas lógicas:</translation>
    </message>
    <message>
        <source>MOSFET NAND and NOR gates.</source>
        <extracomment>Second line of the About box, after an empty line comes the version.</extracomment>
        <translation>Puertas NAND y NOR con MOSFET.</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <extracomment>Last line of the About box: the version number and the month it was made. %1 is the version (1.0), %2 the month&apos;s name as the calendar of your language names it on its own (September, septiembre, wrzesień), %3 the year (2022).</extracomment>
        <translation>Versión %1, %2 de %3</translation>
    </message>
    <message>
        <source>MOSFET logic gates.</source>
        <extracomment>Bold 20-px heading at the top of the selector, centred in a box of 220 px (it may grow evenly on both sides up to 300 px).</extracomment>
        <translation>Puertas lógicas con MOSFET.</translation>
    </message>
    <message>
        <source> MOSFET and resistor NAND gate</source>
        <extracomment>A gate in the selector&apos;s list of radio buttons, 18 px; keep the blank before it. The window is 310 px wide: at most about 28 letters fit after the button.</extracomment>
        <translation> NAND con MOSFET y resistencia</translation>
    </message>
    <message>
        <source> MOSFET and resistor NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NOR con MOSFET y resistencia</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NAND gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NAND con MOSFET (CMOS)</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NOR con MOSFET (CMOS)</translation>
    </message>
    <message>
        <source>Gate to be simulated:</source>
        <extracomment>Underlined 17-px label above the list of gates, left in the selector; up to about 270 px (the window is 310 px wide).</extracomment>
        <translation>Puerta a simular:</translation>
    </message>
    <message>
        <source>Gate</source>
        <extracomment>Menu on the selector&apos;s menu bar, 15 px; its one item ends the program.</extracomment>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Item of the Gate menu: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu on the selector&apos;s menu bar, beside Gate.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the Help menu: shows the program&apos;s version.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of the selector window.</extracomment>
        <translation>Puertas lógicas con MOSFET</translation>
    </message>
</context>
</TS>
