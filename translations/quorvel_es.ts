<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1; try &apos;quorvel --help&apos;</source>
        <extracomment>An error on the command line, printed after &quot;quorvel: &quot; on a terminal line: %1 is what is wrong (one of the errors below). Keep &apos;quorvel --help&apos; as it is.</extracomment>
        <translation>%1; pruebe «quorvel --help»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the option as given.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is an argument that is no option.</extracomment>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option given last, without the value it takes.</extracomment>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option given twice.</extracomment>
        <translation>opción «%1» dada dos veces</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a folder</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--export&quot;, given an empty value.</extracomment>
        <translation>la opción «%1» necesita una carpeta</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; for --format: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the format asked for, %2 the list of those there are (&quot;png, svg or pdf&quot;). Keep --format as it is.</extracomment>
        <translation>formato desconocido «%1» para --format: elija %2</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the highest scale (4), %2 the value given. Keep --scale as it is.</extracomment>
        <translation>--scale admite un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>unknown gate &apos;%1&apos; for --gate: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the gate asked for, %2 the list of the gates&apos; names, which stay English. Keep --gate as it is.</extracomment>
        <translation>puerta desconocida «%1» para --gate: elija %2</translation>
    </message>
    <message>
        <source>--inputs takes the states of switches A and B, each 0 (open) or 1 (closed), such as 10, not &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the value given. Keep --inputs, A, B, 0, 1 and 10 as they are.</extracomment>
        <translation>--inputs admite los estados de los interruptores A y B, cada uno 0 (abierto) o 1 (cerrado), como 10, no «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --export</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option of the export (--format, --scale ...) given without --export. Keep --export as it is.</extracomment>
        <translation>la opción «%1» solo funciona con --export</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures only, and no --format png is given</source>
        <extracomment>An error on the command line (a terminal line). Keep --scale, PNG and --format png as they are.</extracomment>
        <translation>--scale es solo para imágenes PNG, y no se ha dado --format png</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two names of a list in an error message that are not the last two (&quot;png, svg&quot;); %1 and %2 are names that stay English.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list in an error message (&quot;svg or pdf&quot;): the user chooses one of them.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Usage: quorvel [OPTION]... [QT-OPTION]...</source>
        <extracomment>First line of --help on a terminal; keep quorvel as it is. OPTION and QT-OPTION stand for the options below.</extracomment>
        <translation>Uso: quorvel [OPCIÓN]... [OPCIÓN-QT]...</translation>
    </message>
    <message>
        <source>Shows how logic gates are built from MOSFET transistors.</source>
        <extracomment>Second line of --help: what the program is, on one terminal line (at most 79 columns).</extracomment>
        <translation>Muestra cómo se construyen las puertas lógicas con transistores MOSFET.</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <extracomment>What --help does, in the help&apos;s column of 58 terminal columns after the option.</extracomment>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <extracomment>What --version does, in the help&apos;s column of 58 terminal columns.</extracomment>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>Pictures for worksheets, written without opening a window or a display:</source>
        <extracomment>Heading of the export&apos;s options in --help, one terminal line (at most 79 columns); &quot;a display&quot; is the screen of a window system.</extracomment>
        <translation>Imágenes para fichas de trabajo, escritas sin abrir ventanas ni pantalla:</translation>
    </message>
    <message>
        <source>write every gate in every input state into DIR
(made if missing) as GATE-AB.png, A and B being
0 (switch open) or 1 (closed); also selector.png,
GATE-truth-table.csv and GATE-voltages.csv (voltages,
current and power); print each path written</source>
        <extracomment>What --export DIR does, in the help&apos;s column: lines of at most 58 terminal columns (a Chinese character takes two), broken with a newline; the lines after the first are indented to the column. Keep DIR, GATE-AB.png, A, B, 0, 1, selector.png, GATE-truth-table.csv and GATE-voltages.csv as they are.</extracomment>
        <translation>escribe cada puerta en cada estado de las entradas en DIR
(creada si falta) como GATE-AB.png, con A y B a 0
(interruptor abierto) o 1 (cerrado); además selector.png,
GATE-truth-table.csv y GATE-voltages.csv (tensiones,
corriente y potencia); muestra cada ruta escrita</translation>
    </message>
    <message>
        <source>%1; may be repeated (default %2)</source>
        <extracomment>What --format does, in the help&apos;s column (58 terminal columns): %1 is the list of the formats (&quot;png, svg or pdf&quot;, joined as the two texts for lists say), %2 the one written when none is asked for (&quot;png&quot;).</extracomment>
        <translation>%1; se puede repetir (por defecto %2)</translation>
    </message>
    <message>
        <source>PNG pixels per window pixel, 1 to 4 (default 1)</source>
        <extracomment>What --scale N does, in the help&apos;s column (58 terminal columns); keep N and PNG as they are.</extracomment>
        <translation>píxeles PNG por píxel de ventana, de 1 a 4 (por defecto 1)</translation>
    </message>
    <message>
        <source>only resistor-nand, resistor-nor, cmos-nand or
cmos-nor (no selector); may be repeated</source>
        <extracomment>What --gate GATE does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. The gates&apos; names stay as they are.</extracomment>
        <translation>solo resistor-nand, resistor-nor, cmos-nand o cmos-nor
(sin selector); se puede repetir</translation>
    </message>
    <message>
        <source>only input states AB, such as 10; may be repeated</source>
        <extracomment>What --inputs AB does, in the help&apos;s column (58 terminal columns); keep AB and 10 as they are.</extracomment>
        <translation>solo los estados de entrada AB, como 10; se puede repetir</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as in every Qt program, among them:</source>
        <extracomment>Heading of Qt&apos;s options in --help, one terminal line (at most 79 columns).</extracomment>
        <translation>Las opciones propias de Qt funcionan como en todo programa Qt, entre ellas:</translation>
    </message>
    <message>
        <source>the window system: xcb, wayland or offscreen</source>
        <extracomment>What -platform NAME does, in the help&apos;s column (58 terminal columns); keep xcb, wayland and offscreen as they are.</extracomment>
        <translation>el sistema de ventanas: xcb, wayland u offscreen</translation>
    </message>
    <message>
        <source>the widget style, such as Fusion</source>
        <extracomment>What -style NAME does, in the help&apos;s column (58 terminal columns); keep Fusion as it is.</extracomment>
        <translation>el estilo de los widgets, como Fusion</translation>
    </message>
    <message>
        <source>lay the windows out from right to left</source>
        <extracomment>What -reverse does, in the help&apos;s column (58 terminal columns).</extracomment>
        <translation>dispone las ventanas de derecha a izquierda</translation>
    </message>
    <message>
        <source>the X server to connect to</source>
        <extracomment>What -display DISPLAY does, in the help&apos;s column (58 terminal columns).</extracomment>
        <translation>el servidor X al que conectarse</translation>
    </message>
    <message>
        <source>The manual page quorvel(1) lists them all.</source>
        <extracomment>Last line of --help, one terminal line; keep quorvel(1) as it is: the manual page, which stays English.</extracomment>
        <translation>La página de manual quorvel(1) las describe todas.</translation>
    </message>
    <message>
        <source>show in each gate window every wire&apos;s voltage, the
current and why the output is what it is (the key V
in a gate window and Gate &gt; Show why turn it on and off)</source>
        <extracomment>What --why does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep V and &quot;Gate &gt; Show why&quot; as the program&apos;s menu names it in this language.</extracomment>
        <translation>muestra en cada ventana de puerta la tensión de cada
cable, la corriente y por qué la salida es la que es (la
tecla V o Puerta &gt; Mostrar el porqué lo activan y apagan)</translation>
    </message>
    <message>
        <source>also GATE-AB-why.png (.svg, .pdf): each picture again
with the voltages, the current and the explanation</source>
        <extracomment>What --why does beside --export, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline; keep GATE-AB-why.png, .svg and .pdf.</extracomment>
        <translation>también GATE-AB-why.png (.svg, .pdf): cada imagen otra
vez con las tensiones, la corriente y la explicación</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; for --paper: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the paper asked for, %2 the list of those there are (&quot;a4 or letter&quot;, which stay as they are). Keep --paper as it is.</extracomment>
        <translation>papel desconocido «%1» para --paper: elija %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --worksheet</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--paper&quot;, given without --worksheet. Keep --worksheet as it is.</extracomment>
        <translation>la opción «%1» solo funciona con --worksheet</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for the windows and does not go with --export</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--practice&quot;, which starts the windows, given with --export. Keep --export as it is.</extracomment>
        <translation>la opción «%1» es para las ventanas y no funciona con --export</translation>
    </message>
    <message>
        <source>--worksheet writes PDF files; option &apos;%1&apos; does not go with it</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--format&quot; or &quot;--scale&quot;, given with --worksheet. Keep --worksheet and PDF as they are.</extracomment>
        <translation>--worksheet escribe archivos PDF; la opción «%1» no funciona con ella</translation>
    </message>
    <message>
        <source>instead of pictures, write GATE-worksheet.pdf (a page
for each input state to fill in) and GATE-answers.pdf</source>
        <extracomment>What --worksheet does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-worksheet.pdf and GATE-answers.pdf as they are.</extracomment>
        <translation>en vez de imágenes, escribe GATE-worksheet.pdf (una
página por estado de entradas, para rellenar) y
GATE-answers.pdf</translation>
    </message>
    <message>
        <source>%1 (default: the locale&apos;s paper)</source>
        <extracomment>What --paper SIZE does, in the help&apos;s column (58 terminal columns): %1 is the list of the sizes (&quot;a4 or letter&quot;); the locale is the user&apos;s setting of country and language.</extracomment>
        <translation>%1 (por defecto, según la región)</translation>
    </message>
    <message>
        <source>Practice:</source>
        <extracomment>Heading of the practice&apos;s option in --help, one terminal line.</extracomment>
        <translation>Práctica:</translation>
    </message>
    <message>
        <source>start with practice on: predict each transistor, the
current and the output, then check (key P, Gate menu)</source>
        <extracomment>What --practice does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep P, and &quot;Gate&quot; as the selector&apos;s menu is named in this language.</extracomment>
        <translation>empieza con la práctica: predecir cada transistor, la
corriente y la salida, y comprobar (tecla P, menú Puerta)</translation>
    </message>
    <message>
        <source>--r1 takes ohms from %1 to %2, not &apos;%3&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 and %2 are the lowest and highest resistance (1000, 100000), %3 the value given. Keep --r1 as it is.</extracomment>
        <translation>--r1 toma ohmios de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>--load takes picofarads from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the highest load (1000), %2 the value given. Keep --load as it is.</extracomment>
        <translation>--load toma picofaradios de 0 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--r1 sets R1 of the resistor gates, and only CMOS gates are chosen</source>
        <extracomment>An error on the command line (a terminal line). Keep --r1, R1 and CMOS as they are.</extracomment>
        <translation>--r1 fija R1 de las puertas con resistencia, y solo hay puertas CMOS elegidas</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --transfer or --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--r1&quot; or &quot;--load&quot;, given without either option that uses it. Keep --transfer and --timing as they are.</extracomment>
        <translation>la opción «%1» solo funciona con --transfer o --timing</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--load&quot;, given without --timing. Keep --timing as it is.</extracomment>
        <translation>la opción «%1» solo funciona con --timing</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --transfer or --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--inputs&quot; or &quot;--why&quot;, which are for the windows&apos; pictures. Keep --transfer and --timing as they are.</extracomment>
        <translation>la opción «%1» no funciona con --transfer ni --timing</translation>
    </message>
    <message>
        <source>Curves and switching times, into the folder of --export:</source>
        <extracomment>Heading of the lab&apos;s options in --help, one terminal line (at most 79 columns). Keep --export as it is.</extracomment>
        <translation>Curvas y tiempos de conmutación, en la carpeta de --export:</translation>
    </message>
    <message>
        <source>instead of pictures, GATE-transfer.csv: Out and the
supply current as A, B or both (AB) go from 0 to 5 V;
and its plots GATE-transfer-A.png (-B, -AB)</source>
        <extracomment>What --transfer does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-transfer.csv, A, B, AB, Out, GATE-transfer-A.png and .svg, .pdf as they are.</extracomment>
        <translation>en lugar de imágenes, GATE-transfer.csv: Out y la
corriente de la fuente mientras A, B o ambas (AB) van
de 0 a 5 V; y sus gráficas GATE-transfer-A.png (-B, -AB)</translation>
    </message>
    <message>
        <source>instead of pictures, GATE-timing.csv: the delay to
Out = 2.5 V and the 10-90 % transition after each
input&apos;s step; plots GATE-timing-A-rise.png ...</source>
        <extracomment>What --timing does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-timing.csv, Out, 2.5 V, 10-90 % and GATE-timing-A-rise.png as they are.</extracomment>
        <translation>en lugar de imágenes, GATE-timing.csv: el retardo hasta
Out = 2.5 V y la transición 10-90 % tras el salto de
cada entrada; gráficas GATE-timing-A-rise.png ...</translation>
    </message>
    <message>
        <source>R1 of the resistor gates, %1 to %2 (default %3)</source>
        <extracomment>What --r1 OHMS does, in the help&apos;s column (58 terminal columns): %1 and %2 are the lowest and highest value, %3 the default. Keep R1 as it is.</extracomment>
        <translation>R1 de las puertas con resistencia, de %1 a %2
(por defecto %3)</translation>
    </message>
    <message>
        <source>the capacitance on Out in pF, 0 to %1 (default 10)</source>
        <extracomment>What --load PF does, in the help&apos;s column (58 terminal columns): %1 is the highest value; pF stands for picofarads. Keep Out as it is.</extracomment>
        <translation>la capacidad en Out en pF, de 0 a %1 (por defecto 10)</translation>
    </message>
    <message>
        <source>Model: each MOSFET follows the square law (level 1), without body effect.</source>
        <extracomment>The first of four lines on the lab&apos;s model, below its options in --help: each line at most 79 terminal columns and a sentence of its own.</extracomment>
        <translation>Modelo: cada MOSFET sigue la ley cuadrática (nivel 1), sin efecto de sustrato.</translation>
    </message>
    <message>
        <source>Its values: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; supply 5 V; inputs ideal.</source>
        <extracomment>The second line on the model (79 terminal columns); keep beta, mA/V^2, |V_T| and lambda as they are.</extracomment>
        <translation>Valores: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; fuente de 5 V; entradas ideales.</translation>
    </message>
    <message>
        <source>C_L on Out is the only capacitance.</source>
        <extracomment>The third line on the model (79 terminal columns); keep C_L and Out.</extracomment>
        <translation>C_L en Out es la única capacidad.</translation>
    </message>
    <message>
        <source>At 0 and 5 V it agrees with the windows&apos; switch model to the digits shown.</source>
        <extracomment>The last line on the model (79 terminal columns): the windows&apos; model, a conducting MOSFET being 100 Ohm, gives the same numbers at 0 and 5 V.</extracomment>
        <translation>En 0 y 5 V coincide con el modelo de interruptores en las cifras que muestran.</translation>
    </message>
    <message>
        <source>with --worksheet, also ask &quot;Out = __ V&quot; and &quot;I = __ mA&quot;;
the answers fill them in as GATE-voltages.csv has them</source>
        <extracomment>What --values does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep --worksheet, the questions &quot;Out = __ V&quot; and &quot;I = __ mA&quot; as the worksheet writes them, and GATE-voltages.csv.</extracomment>
        <translation>con --worksheet, pregunta además «S = __ V» e «I = __ mA»;
las respuestas los rellenan según GATE-voltages.csv</translation>
    </message>
    <message>
        <source>open the lab: sliders for the inputs, R1 and C_L, the
voltages between the rails, the transfer curve and the
step response (the key L in a gate window, Gate &gt; Lab)</source>
        <extracomment>What --lab does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep L and &quot;Gate &gt; Lab&quot; as the program&apos;s menu names it in this language.</extracomment>
        <translation>abre el laboratorio: deslizadores para las entradas, R1
y C_L, las tensiones entre 0 y 5 V, la curva de
transferencia y la respuesta al escalón (tecla L,
Puerta &gt; Laboratorio)</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>cannot write %1: this build of the program has no %2 module</source>
        <extracomment>An error on a terminal line, after &quot;quorvel: &quot;: a format was asked of a build that cannot write it. %1 is the format (&quot;SVG&quot;), %2 the Qt module it needs (&quot;Qt Svg&quot;); both stay as they are.</extracomment>
        <translation>no se puede escribir %1: esta versión del programa no tiene el módulo %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Why a file cannot be written: a device or a named pipe stands where the file would go (it is left as it is). Stands after the path and a colon where the system&apos;s reasons stand (&quot;Not a directory&quot;), in the export&apos;s line and in the message of Ctrl+S.</extracomment>
        <translation>No es un archivo regular</translation>
    </message>
    <message>
        <source>cannot write into &apos;%1&apos;: %2</source>
        <extracomment>The line quorvel --export prints on standard error when it cannot make or use the folder: %1 is the folder, %2 the system&apos;s reason in the system&apos;s language (such as &quot;Permission denied&quot;). Keep it one line.</extracomment>
        <translation>no se puede escribir en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2 (%3 of %4 files written)</source>
        <extracomment>The line quorvel --export prints on standard error when a file cannot be written: %1 is the file, %2 the system&apos;s reason in the system&apos;s language (such as &quot;No space left on device&quot;), %3 how many files were written whole before it, %4 how many were asked for (at least 2). Keep it one line.</extracomment>
        <translation>no se puede escribir &apos;%1&apos;: %2 (archivos escritos: %3 de %4)</translation>
    </message>
</context>
<context>
    <name>TGateForm</name>
    <message>
        <source>on</source>
        <extracomment>State of a transistor that conducts, beside its symbol in a black box of 17-px monospaced type. At most 5 letters (the box stops at a wire): the textbooks&apos; word, or its usual abbreviation. Screen readers do not say it: they say &quot;conducts&quot; instead.</extracomment>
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
        <translation>Cuando la entrada A o la entrada B está en nivel bajo, al menos uno de los dos MOSFET de canal P en paralelo, M3 y M4, conduce y lleva la tensión de salida a nivel alto. Si no, los MOSFET de canal N, M1 y M2, la llevan a nivel bajo. Así, cuando las dos entradas A y B están en nivel alto, la salida está en nivel bajo; si no, en nivel alto.</translation>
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
        <translation>Cuando las entradas A y B están ambas en nivel bajo, los dos MOSFET de canal P en serie, M3 y M4, conducen y llevan la tensión de salida a nivel alto. Si no, los MOSFET de canal N, M1 y/o M2, la llevan a nivel bajo. Así, cuando las dos entradas A y B están en nivel bajo, la salida está en nivel alto; si no, en nivel bajo.</translation>
    </message>
    <message>
        <source>  Out</source>
        <extracomment>Title of the output column of the truth table, bold 15 px, in a column 53 px wide; the two blanks before it place it: keep them. The same word as the label &quot;Out&quot; in the schematic.</extracomment>
        <translation>  S</translation>
    </message>
    <message>
        <source>Truth table</source>
        <comment>spoken</comment>
        <extracomment>Spoken, not shown: the truth table&apos;s heading as a screen reader says it. No length limit: the whole words, where the heading shown is shortened.</extracomment>
        <translation>Tabla de verdad</translation>
    </message>
    <message>
        <source>conducts</source>
        <extracomment>Spoken, not shown: what a screen reader says after the name of a transistor that conducts (&quot;M1 conducts&quot;); its box shows &quot;on&quot;. No length limit: the words a textbook uses for a conducting transistor, not an abbreviation.</extracomment>
        <translation>conduce</translation>
    </message>
    <message>
        <source>does not conduct</source>
        <extracomment>Spoken, not shown: what a screen reader says after the name of a transistor that does not conduct (&quot;M1 does not conduct&quot;); its box shows &quot;off&quot;. No length limit: the textbook&apos;s words, not an abbreviation.</extracomment>
        <translation>en corte</translation>
    </message>
</context>
<context>
    <name>TGatePractice</name>
    <message>
        <source>Practice</source>
        <extracomment>Checkable item of the selector&apos;s Gate menu (15 px), above Exit: while it is ticked, every gate window asks the student to predict the transistors, the current and the output before it shows them. One or two words.
----------
Heading of the practice panel, bold 17 px, one line of at most 155 px.</extracomment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Output lamp, hidden until you check</source>
        <extracomment>Screen readers&apos; name of the output lamp while practice hides what it shows.</extracomment>
        <translation>Lámpara de salida, oculta hasta comprobar</translation>
    </message>
    <message>
        <source>Practice questions</source>
        <extracomment>Screen readers&apos; name of the panel of practice questions beside the schematic.</extracomment>
        <translation>Preguntas de práctica</translation>
    </message>
    <message>
        <source>Current from +5V to 0V?</source>
        <extracomment>A practice question, 15 px, wraps in 155 px (two lines at most); keep +5V and 0V as they are.</extracomment>
        <translation>¿Corriente de +5V a 0V?</translation>
    </message>
    <message>
        <source>flows</source>
        <extracomment>Answer to &quot;Current from +5V to 0V?&quot;: a current flows. 15 px, about 8 letters.</extracomment>
        <translation>circula</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Answer to &quot;Current from +5V to 0V?&quot;: no current. 15 px, about 8 letters.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Output?</source>
        <extracomment>A practice question, 15 px, one line of at most 130 px.</extracomment>
        <translation>¿Salida?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the practice answers (Enter does the same). 15 px, at most 155 px.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>or press Enter</source>
        <extracomment>What a screen reader adds to the Check button: the key that does the same.</extracomment>
        <translation>o pulse Intro</translation>
    </message>
    <message>
        <source>Keys: 1 to %1 transistors, I current, O output, Enter check</source>
        <extracomment>The practice keys, the hint of the practice panel and what screen readers add to it: one line of a tooltip. Keep the keys&apos; names 1, I, O as they are, and %1 (the last transistor&apos;s number); &quot;Enter&quot; is the key&apos;s name.</extracomment>
        <translation>Teclas: 1 a %1 transistores, I corriente, O salida, Intro comprobar</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Short name of the current question, before its answer and mark for screen readers (&quot;Current: flows, right&quot;).</extracomment>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>Short name of the output question, before its answer and mark for screen readers (&quot;Output: high, wrong&quot;).</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>Answer to &quot;Output?&quot;: high (5 V). 15 px beside a radio button, at most 125 px.</extracomment>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>Low, of no particular voltage (no gate offers it as a choice). As &quot;high&quot;.</extracomment>
        <translation>baja</translation>
    </message>
    <message>
        <source>low: 0 V</source>
        <extracomment>Answer to &quot;Output?&quot;: low, and exactly 0 V. 15 px beside a radio button: at most 125 px; keep &quot;0 V&quot;.</extracomment>
        <translation>baja: 0&#xa0;V</translation>
    </message>
    <message>
        <source>low: above 0 V</source>
        <extracomment>Answer to &quot;Output?&quot;: low, but a little more than 0 V. As &quot;low: 0 V&quot;, at most 125 px.</extracomment>
        <translation>baja: sobre 0&#xa0;V</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A student&apos;s answer for a transistor: it conducts. Shown in place of its status, in the same black box of 17-px monospaced type: at most 5 letters, the same word as the window&apos;s &quot;on&quot;.</extracomment>
        <translation>cond.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>corte</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A practice mark: the answer is right. Screen readers say it after the answer; on screen a tick stands for it.</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>A practice mark: the answer is wrong. As &quot;right&quot;; on screen a cross.</extracomment>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>A practice mark: the question was not answered. As &quot;right&quot;; on screen a dash.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>This round: %1 of %2 right</source>
        <extracomment>The tally of the practice round so far, 15 px, wraps in 155 px: %1 answers right of %2 answers given since the round began.</extracomment>
        <translation>Esta ronda: %1 de %2 correctas</translation>
    </message>
    <message>
        <source>States all right: %1 of %2</source>
        <extracomment>Under the tally: how many of the gate&apos;s four input states have been answered all right once. 15 px, wraps in 155 px.</extracomment>
        <translation>Estados correctos: %1 de %2</translation>
    </message>
    <message>
        <source>%1, on or off? Your answer: %2</source>
        <extracomment>Screen readers&apos; name of a transistor&apos;s answer while practising: %1 is the transistor (M1 ...), %2 the answer given so far (&quot;?&quot;, &quot;on&quot; or &quot;off&quot;).</extracomment>
        <translation>%1, ¿conduce o en corte? Su respuesta: %2</translation>
    </message>
    <message>
        <source>Click or press %1: on or off</source>
        <extracomment>Hint of a transistor&apos;s answer box while practising: %1 is its number key.</extracomment>
        <translation>Haga clic o pulse %1: conduce o en corte</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>Screen readers&apos; name of a practice mark: %1 the question (M1, Current, Output), %2 the answer given, %3 the mark (&quot;right&quot;, &quot;wrong&quot;, &quot;not answered&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Round complete: every state answered right.</source>
        <extracomment>Shown once every input state of the gate has been answered all right: the round is complete. Bold 15 px, wraps in 155 px, at most three lines.</extracomment>
        <translation>Ronda completa: todos los estados respondidos bien.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>After a check: how many answers of this question were right. %1 of %2.</extracomment>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>conducts</source>
        <extracomment>A student&apos;s answer for a transistor as screen readers say it (&quot;M1, on or off? Your answer: conducts&quot;): the window&apos;s whole words for &quot;on&quot;, no length limit.</extracomment>
        <translation>conduce</translation>
    </message>
    <message>
        <source>does not conduct</source>
        <translation>en corte</translation>
    </message>
    <message>
        <source>Switched on by its gate?</source>
        <extracomment>A practice question over the transistors&apos; answers (M₁ … M₄ below it), 15 px, wraps in 155 px (two lines at most). &quot;on&quot; in the window&apos;s labels means this.</extracomment>
        <translation>¿Lo activa su puerta?</translation>
    </message>
    <message>
        <source>Out = %1, current %2</source>
        <extracomment>After a check: the output&apos;s voltage and the supply&apos;s current, 15 px, wraps in 155 px. %1 the voltage (&quot;98.0 mV&quot;, &quot;floating&quot;), %2 the current (&quot;0.490 mA&quot;); &quot;Out&quot; as the schematic names the output.</extracomment>
        <translation>S&#xa0;=&#xa0;%1, corriente %2</translation>
    </message>
</context>
<context>
    <name>TLab</name>
    <message>
        <source>Out (V)</source>
        <extracomment>The vertical axis of the transfer plot&apos;s upper panel and of the step plot: the output&apos;s voltage; Out stays as it is (the node&apos;s name).</extracomment>
        <translation>Out (V)</translation>
    </message>
    <message>
        <source>Input %1 swept (square law, level 1)</source>
        <extracomment>Title of the transfer-curve plot; %1 is the input swept (&quot;A&quot;, &quot;B&quot; or &quot;A = B&quot;), which stays as it is. About 50 characters at most.</extracomment>
        <translation>Entrada %1 barrida (ley cuadrática, nivel 1)</translation>
    </message>
    <message>
        <source>Input voltage V_in (V)</source>
        <extracomment>The plot&apos;s horizontal axis: the swept input&apos;s voltage; V_in stays as it is.</extracomment>
        <translation>Tensión de entrada V_in (V)</translation>
    </message>
    <message>
        <source>Supply current (mA)</source>
        <extracomment>The transfer plot&apos;s lower vertical axis: the current the 5 V supply gives.</extracomment>
        <translation>Corriente de la fuente (mA)</translation>
    </message>
    <message>
        <source>Input %1 rises at t = 0 (square law, level 1)</source>
        <extracomment>Title of a step-response plot; %1 is the input (&quot;A&quot; or &quot;B&quot;), t = 0 stays as it is. About 50 characters at most.</extracomment>
        <translation>La entrada %1 sube en t = 0 (ley cuadrática, nivel 1)</translation>
    </message>
    <message>
        <source>Input %1 falls at t = 0 (square law, level 1)</source>
        <extracomment>Title of a step-response plot, as the one before for a falling input.</extracomment>
        <translation>La entrada %1 baja en t = 0 (ley cuadrática, nivel 1)</translation>
    </message>
    <message>
        <source>Time (ns)</source>
        <extracomment>The step plot&apos;s horizontal axis: time after the input&apos;s step, in nanoseconds.</extracomment>
        <translation>Tiempo (ns)</translation>
    </message>
    <message>
        <source>%1 to %2 V</source>
        <extracomment>Beside Out on the lab&apos;s schematic where every Out in a range solves the circuit: %1 and %2 the range&apos;s ends (&quot;1.90&quot;, &quot;3.10&quot;). 13 px, about 110 px.</extracomment>
        <translation>%1 a %2 V</translation>
    </message>
    <message>
        <source>%1 V</source>
        <extracomment>A node&apos;s voltage on the lab&apos;s schematic, 13 px bold: %1 the value (&quot;2.47&quot;).</extracomment>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A transistor&apos;s region on the lab&apos;s schematic, where its window writes on or off: 13 px bold, about 45 px: the textbooks&apos; word or its abbreviation.</extracomment>
        <translation>corte</translation>
    </message>
    <message>
        <source>lin.</source>
        <extracomment>The linear (triode) region, as &quot;off&quot;; about 45 px.</extracomment>
        <translation>lin.</translation>
    </message>
    <message>
        <source>sat.</source>
        <extracomment>The saturation region, as &quot;off&quot;; about 45 px.</extracomment>
        <translation>sat.</translation>
    </message>
    <message>
        <source>I = %1 mA</source>
        <extracomment>Beside the current&apos;s path on the lab&apos;s schematic: %1 the supply&apos;s current (&quot;0.490&quot;). 13 px bold, about 110 px.</extracomment>
        <translation>I = %1 mA</translation>
    </message>
    <message>
        <source>Lab: %1</source>
        <extracomment>Title bar of the lab window: %1 the gate&apos;s title (&quot;MOSFET and resistor NAND gate&quot;). The window is about 1000 px wide.</extracomment>
        <translation>Laboratorio: %1</translation>
    </message>
    <message>
        <source>Model: the square law (level 1), β = 2.5 mA/V², |V_T| = 1 V, λ = 0, no body effect; supply 5 V, inputs ideal sources, C_L the only capacitance. Every number here is this model&apos;s: where it differs from the why view&apos;s switch model (a conducting MOSFET 100 Ω) in the third decimal, the lab&apos;s is shown.</source>
        <extracomment>The legend under the lab&apos;s schematic (12 px, wraps in about 450 px, at most five lines): the model. Keep β, V_T, λ and C_L as they are; the units as the why view writes them (Russian: мА/В², В).</extracomment>
        <translation>Modelo: ley cuadrática (nivel 1), β&#xa0;=&#xa0;2,5&#xa0;mA/V², |V_T|&#xa0;=&#xa0;1&#xa0;V, λ&#xa0;=&#xa0;0, sin efecto sustrato; fuente de 5&#xa0;V, entradas fuentes ideales, C_L la única capacidad. Todos los números aquí son de este modelo: donde difiere en la tercera cifra decimal del modelo de interruptores de la explicación (un MOSFET que conduce, 100&#xa0;Ω), se muestra el del laboratorio.</translation>
    </message>
    <message>
        <source>A wire&apos;s colour goes from blue at 0 V to vermilion at 5 V, mixed in proportion between them; its voltage is written beside it. lin. = linear region, sat. = saturated, and a lamp glows as its voltage.</source>
        <extracomment>The legend&apos;s second paragraph (12 px, wraps in about 450 px, at most three lines): how the schematic shows a level. lin. and sat. as the schematic writes them.</extracomment>
        <translation>El color de un cable va del azul a 0&#xa0;V al bermellón a 5&#xa0;V, mezclados en proporción entre ambos; su tensión se escribe al lado. lin.&#xa0;=&#xa0;región lineal, sat.&#xa0;=&#xa0;saturación; una lámpara brilla según su tensión.</translation>
    </message>
    <message>
        <source>What to try</source>
        <extracomment>Heading above the three experiments, bold 13 px, about 450 px.</extracomment>
        <translation>Qué probar</translation>
    </message>
    <message>
        <source>Set a CMOS gate&apos;s swept input to 2.5 V: both networks conduct, and a crowbar current flows from +5V to 0V.</source>
        <extracomment>First experiment, one sentence (12 px, wraps in about 450 px, at most two lines).</extracomment>
        <translation>Ponga la entrada barrida de una puerta CMOS en 2,5&#xa0;V: ambas redes conducen y fluye una corriente de cortocircuito de +5V a 0V.</translation>
    </message>
    <message>
        <source>Move R₁ from 1 kΩ to 100 kΩ: V_OL and the static current fall, and Out rises ever more slowly.</source>
        <extracomment>Second experiment, one sentence, as the first. Keep R₁ and V_OL.</extracomment>
        <translation>Lleve R₁ de 1&#xa0;kΩ a 100&#xa0;kΩ: V_OL y la corriente estática bajan, y Out sube cada vez más despacio.</translation>
    </message>
    <message>
        <source>Raise C_L: the delay grows with it, and Out charges through R₁ far more slowly than it discharges through the transistors.</source>
        <extracomment>Third experiment, one sentence, as the first. Keep C_L and R₁.</extracomment>
        <translation>Suba C_L: el retardo crece con ella, y Out se carga a través de R₁ mucho más despacio de lo que se descarga a través de los transistores.</translation>
    </message>
    <message>
        <source>Input A, V_A</source>
        <extracomment>A slider&apos;s caption in the lab, left of it, 12 px, about 150 px; keep V_A.</extracomment>
        <translation>Entrada A, V_A</translation>
    </message>
    <message>
        <source>Voltage of input A</source>
        <extracomment>What a screen reader calls the slider of input A (spoken, no length limit).</extracomment>
        <translation>Tensión de la entrada A</translation>
    </message>
    <message>
        <source>%1 volts</source>
        <extracomment>A slider&apos;s value as a screen reader speaks it: %1 the number (&quot;2.50&quot;).</extracomment>
        <translation>%1 voltios</translation>
    </message>
    <message>
        <source>Input B, V_B</source>
        <extracomment>As &quot;Input A, V_A&quot;; keep V_B.</extracomment>
        <translation>Entrada B, V_B</translation>
    </message>
    <message>
        <source>Voltage of input B</source>
        <extracomment>What a screen reader calls the slider of input B (spoken).</extracomment>
        <translation>Tensión de la entrada B</translation>
    </message>
    <message>
        <source>Pull-up R₁</source>
        <extracomment>As &quot;Input A, V_A&quot;: the pull-up resistor; keep R₁.</extracomment>
        <translation>Pull-up R₁</translation>
    </message>
    <message>
        <source>Pull-up resistor R1</source>
        <extracomment>What a screen reader calls the slider of R₁ (spoken).</extracomment>
        <translation>Resistencia de pull-up R1</translation>
    </message>
    <message>
        <source>%1 kilohms</source>
        <extracomment>R₁&apos;s value as a screen reader speaks it: %1 the number (&quot;10.0&quot;).</extracomment>
        <translation>%1 kiloohmios</translation>
    </message>
    <message>
        <source>Load C_L</source>
        <extracomment>As &quot;Input A, V_A&quot;: the load on Out; keep C_L.</extracomment>
        <translation>Carga C_L</translation>
    </message>
    <message>
        <source>Load capacitance C_L</source>
        <extracomment>What a screen reader calls the slider of C_L (spoken).</extracomment>
        <translation>Capacidad de carga C_L</translation>
    </message>
    <message>
        <source>%1 picofarads</source>
        <extracomment>C_L&apos;s value as a screen reader speaks it: %1 the number (&quot;10&quot;).</extracomment>
        <translation>%1 picofaradios</translation>
    </message>
    <message>
        <source>Swept input</source>
        <extracomment>The choice of the input the transfer curve sweeps, 12 px, about 150 px.</extracomment>
        <translation>Entrada barrida</translation>
    </message>
    <message>
        <source>A and B tied</source>
        <extracomment>The third choice of the swept input: both inputs tied together, about 150 px.</extracomment>
        <translation>A y B unidas</translation>
    </message>
    <message>
        <source>Input step</source>
        <extracomment>The choice of the step the step-response plot shows, 12 px, about 150 px.</extracomment>
        <translation>Escalón de entrada</translation>
    </message>
    <message>
        <source>rising, 0 → 5 V</source>
        <extracomment>The swept input steps from 0 to 5 V (about 150 px).</extracomment>
        <translation>subida, 0 → 5 V</translation>
    </message>
    <message>
        <source>falling, 5 → 0 V</source>
        <extracomment>The swept input steps from 5 to 0 V (about 150 px).</extracomment>
        <translation>bajada, 5 → 0 V</translation>
    </message>
    <message>
        <source>Schematic at these inputs</source>
        <extracomment>What a screen reader calls the lab&apos;s schematic; its description says each node&apos;s voltage.</extracomment>
        <translation>Esquema con estas entradas</translation>
    </message>
    <message>
        <source>Transfer curve and supply current</source>
        <extracomment>What a screen reader calls the transfer plot.</extracomment>
        <translation>Curva de transferencia y corriente de la fuente</translation>
    </message>
    <message>
        <source>Step response</source>
        <extracomment>What a screen reader calls the step-response plot.</extracomment>
        <translation>Respuesta al escalón</translation>
    </message>
    <message>
        <source> kΩ</source>
        <extracomment>The unit after a typed value in the lab: V, kΩ or pF as this language writes them.</extracomment>
        <translation> kΩ</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Lab (L)</source>
        <extracomment>Item of the selector&apos;s Gate menu (15 px): opens the lab for the gate shown. The key L in a gate window does the same.</extracomment>
        <translation>Laboratorio (L)</translation>
    </message>
    <message>
        <source>The key L in a gate window, or Gate &gt; Lab, opens the lab: sliders for the inputs, R₁ and C_L, the voltages between the rails, the transfer curve and the step response. Its model: the square law, β = 2.5 mA/V², |V_T| = 1 V, λ = 0.</source>
        <extracomment>A paragraph of the About box, after the why view&apos;s (the box is at most about 500 px wide; it wraps): how to open the lab and its model. Keep &quot;L&quot;, β, V_T, λ and the units.</extracomment>
        <translation>La tecla L en una ventana de puerta, o Puerta &gt; Laboratorio, abre el laboratorio: deslizadores para las entradas, R₁ y C_L, las tensiones entre 0 y 5&#xa0;V, la curva de transferencia y la respuesta al escalón. Su modelo: ley cuadrática, β&#xa0;=&#xa0;2,5&#xa0;mA/V², |V_T|&#xa0;=&#xa0;1&#xa0;V, λ&#xa0;=&#xa0;0.</translation>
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
    <name>TStartupFailure</name>
    <message>
        <source>no screen to show a window on</source>
        <extracomment>Why the program cannot start, where Qt gave no reason: after &quot;quorvel: cannot open a display: &quot; on a terminal line.</extracomment>
        <translation>no hay pantalla en la que mostrar una ventana</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the window system was looked for, in parentheses at the end of the line that the program cannot start: %1 is a variable of the environment (DISPLAY, WAYLAND_DISPLAY).</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The line on the terminal when no window can be shown and Qt named no platform, after &quot;quorvel: &quot;: %1 is Qt&apos;s reason, in English.</extracomment>
        <translation>no se puede abrir una pantalla: %1</translation>
    </message>
    <message>
        <source>cannot open a display on the &quot;%1&quot; platform: %2</source>
        <extracomment>The line on the terminal when no window can be shown, after &quot;quorvel: &quot;: %1 is Qt&apos;s platform (xcb, wayland ...), %2 Qt&apos;s reason, in English.</extracomment>
        <translation>no se puede abrir una pantalla en la plataforma «%1»: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The end of the line when no window can be shown: %1 is all of it before, %2 where the window system was looked for (&quot;DISPLAY is not set&quot;), given in parentheses.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TWhyView</name>
    <message>
        <source>%1 (N channel): gate at %2, source floating: %3</source>
        <extracomment>Why an N-channel MOSFET conducts or not when nothing holds its source (the node it shares with a transistor that is off): %1 its name (M₁), %2 the voltage at its gate (&quot;5.00 V&quot;), %3 &quot;on&quot; or &quot;off&quot;. In the side panel (at least 270 px wide, it wraps) and on the transistor&apos;s tooltip.</extracomment>
        <translation>%1 (canal N): puerta a %2, fuente flotante: %3</translation>
    </message>
    <message>
        <source>%1 (P channel): gate at %2, source floating: %3</source>
        <extracomment>As the text for an N-channel MOSFET whose source floats, for a P-channel one.</extracomment>
        <translation>%1 (canal P): puerta a %2, fuente flotante: %3</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A transistor that conducts, in the side panel&apos;s explanation.</extracomment>
        <translation>conduce</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A transistor that does not conduct, in the side panel&apos;s explanation.</extracomment>
        <translation>en corte</translation>
    </message>
    <message>
        <source>%1 (N channel): V_GS = %2 ≥ %3: on</source>
        <translation>%1 (canal N): V_GS&#xa0;=&#xa0;%2 ≥ %3: conduce</translation>
    </message>
    <message>
        <source>%1 (N channel): V_GS = %2 &lt; %3: off</source>
        <translation>%1 (canal N): V_GS&#xa0;=&#xa0;%2 &lt; %3: en corte</translation>
    </message>
    <message>
        <source>%1 (P channel): V_SG = %2 ≥ %3: on</source>
        <translation>%1 (canal P): V_SG&#xa0;=&#xa0;%2 ≥ %3: conduce</translation>
    </message>
    <message>
        <source>%1 (P channel): V_SG = %2 &lt; %3: off</source>
        <translation>%1 (canal P): V_SG&#xa0;=&#xa0;%2 &lt; %3: en corte</translation>
    </message>
    <message>
        <source>switch %1 is closed: %1 = %2</source>
        <translation>interruptor %1 cerrado: %1&#xa0;=&#xa0;%2</translation>
    </message>
    <message>
        <source>switch %1 is open: %1 = %2</source>
        <translation>interruptor %1 abierto: %1&#xa0;=&#xa0;%2</translation>
    </message>
    <message>
        <source>floating</source>
        <extracomment>A node that no conducting path joins to a rail or an input; beside the node on the schematic (12 px, about 80 px of room) and in the explanation.</extracomment>
        <translation>flotante</translation>
    </message>
    <message>
        <source>%1 (weak)</source>
        <extracomment>A level a MOSFET passes badly, short of the rail: %1 is the voltage (&quot;4.00 V&quot;). Beside the node on the schematic, 12 px, about 90 px of room.</extracomment>
        <translation>%1 (débil)</translation>
    </message>
    <message>
        <source>pull-up: conducts</source>
        <extracomment>On the schematic, beside the frame round the pull-up network (12 px, about 150 px of room): it joins +5V to the output.</extracomment>
        <translation>pull-up: conduce</translation>
    </message>
    <message>
        <source>pull-up: open</source>
        <extracomment>As &quot;pull-up: conducts&quot;, for a network that does not.</extracomment>
        <translation>pull-up: abierta</translation>
    </message>
    <message>
        <source>pull-down: conducts</source>
        <extracomment>On the schematic, beside the frame round the pull-down network (12 px, about 150 px of room): it joins the output to 0V.</extracomment>
        <translation>pull-down: conduce</translation>
    </message>
    <message>
        <source>pull-down: open</source>
        <extracomment>As &quot;pull-down: conducts&quot;, for a network that does not.</extracomment>
        <translation>pull-down: abierta</translation>
    </message>
    <message>
        <source>Conventional current from +5V to 0V: %1</source>
        <extracomment>The side panel&apos;s line on the current (bold, 13 px, at least 270 px, it wraps): %1 its value (&quot;0.490 mA&quot;). Conventional current: from + to −, as the arrows show it.</extracomment>
        <translation>Corriente convencional de +5V a 0V: %1</translation>
    </message>
    <message>
        <source>No current: no path from +5V to 0V</source>
        <extracomment>The side panel&apos;s line on the current when none flows (bold, 13 px, wraps).</extracomment>
        <translation>Sin corriente: no hay camino de +5V a 0V</translation>
    </message>
    <message>
        <source>Power from the supply: %1</source>
        <extracomment>The side panel&apos;s line on the power the +5V supply delivers: %1 &quot;2.45 mW&quot; or &quot;0 W&quot;.</extracomment>
        <translation>Potencia de la fuente de alimentación: %1</translation>
    </message>
    <message>
        <source>Pull-up network (%1): conducts</source>
        <translation>Red pull-up (%1): conduce</translation>
    </message>
    <message>
        <source>Pull-down network (%1): conducts</source>
        <translation>Red pull-down (%1): conduce</translation>
    </message>
    <message>
        <source>Conventional current flows from +5V through %1 to 0V: %2</source>
        <extracomment>A step of the explanation: %1 the elements the current passes (&quot;R₁, M₁, M₂&quot;), %2 its value (&quot;0.490 mA&quot;). Conventional current: from + to −.</extracomment>
        <translation>La corriente convencional va de +5V por %1 a 0V: %2</translation>
    </message>
    <message>
        <source>Out is floating: its level is not defined</source>
        <extracomment>A step of the explanation: nothing holds the output. &quot;Out&quot; as the schematic names it.</extracomment>
        <translation>S está flotante: su nivel no está definido</translation>
    </message>
    <message>
        <source>Out = %1: high</source>
        <translation>S&#xa0;=&#xa0;%1: alto</translation>
    </message>
    <message>
        <source>Out = %1: low</source>
        <translation>S&#xa0;=&#xa0;%1: bajo</translation>
    </message>
    <message>
        <source>The output lamp is lit.</source>
        <extracomment>The last step of the explanation.</extracomment>
        <translation>La lámpara de salida está encendida.</translation>
    </message>
    <message>
        <source>The output lamp is dark.</source>
        <translation>La lámpara de salida está apagada.</translation>
    </message>
    <message>
        <source>Only the pull-up network conducts: the output is high.</source>
        <extracomment>The four cases of the two networks, in the legend (12 px, at least 270 px, it wraps) and as a step of the explanation. First: only the pull-up conducts.</extracomment>
        <translation>Solo conduce la red pull-up: la salida está en nivel alto.</translation>
    </message>
    <message>
        <source>Only the pull-down network conducts: the output is low.</source>
        <extracomment>Second case: only the pull-down network conducts.</extracomment>
        <translation>Solo conduce la red pull-down: la salida está en nivel bajo.</translation>
    </message>
    <message>
        <source>Both networks conduct: current flows and the output is a voltage divider.</source>
        <extracomment>Third case: both conduct; the output voltage is that of a voltage divider.</extracomment>
        <translation>Conducen las dos redes: circula corriente y la salida es un divisor de tensión.</translation>
    </message>
    <message>
        <source>Neither network conducts: the output floats.</source>
        <extracomment>Fourth case: neither conducts.</extracomment>
        <translation>No conduce ninguna red: la salida queda flotante.</translation>
    </message>
    <message>
        <source>I = %1</source>
        <extracomment>Beside the arrows of the current on the schematic: %1 its value (&quot;0.49 mA&quot;). 12 px bold, about 110 px of room.</extracomment>
        <translation>I&#xa0;=&#xa0;%1</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>Legend of the wires&apos; colours, in a strip right of the window&apos;s title, 12 px: the colour of a high level. All seven texts share one or two lines of about 420 px.</extracomment>
        <translation>alto</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>Legend: the colour of a low level.</extracomment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>weak: lighter</source>
        <extracomment>Legend: a weak level, drawn in a lighter colour.</extracomment>
        <translation>débil: más claro</translation>
    </message>
    <message>
        <source>floating: grey, dashed</source>
        <extracomment>Legend: a floating node, drawn grey and dashed.</extracomment>
        <translation>flotante: gris, discontinuo</translation>
    </message>
    <message>
        <source>conventional current</source>
        <extracomment>Legend: the arrows show conventional current (from + to −).</extracomment>
        <translation>corriente convencional</translation>
    </message>
    <message>
        <source>network conducts</source>
        <extracomment>Legend: a network framed solid green conducts.</extracomment>
        <translation>red conduce</translation>
    </message>
    <message>
        <source>network open</source>
        <extracomment>Legend: a network framed dashed grey is open.</extracomment>
        <translation>red abierta</translation>
    </message>
    <message>
        <source>Schematic</source>
        <extracomment>What assistive technology calls the schematic while the view explains it; its description is the numbered explanation.</extracomment>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Cases</source>
        <extracomment>Heading of the legend of the four cases, bold 13 px, in a column of at least 110 px right of the truth table.</extracomment>
        <translation>Casos</translation>
    </message>
    <message>
        <source>pull-up only → high</source>
        <extracomment>The four cases of the two networks, in the legend column (12 px, at least 110 px wide, wraps): first, only the pull-up network conducts.</extracomment>
        <translation>solo pull-up → alto</translation>
    </message>
    <message>
        <source>pull-down only → low</source>
        <extracomment>Second case in the legend column: only the pull-down network conducts.</extracomment>
        <translation>solo pull-down → bajo</translation>
    </message>
    <message>
        <source>both → current flows, Out is a divider</source>
        <extracomment>Third case in the legend column: both conduct; current flows and the output is a voltage divider.</extracomment>
        <translation>ambas → hay corriente, S es un divisor</translation>
    </message>
    <message>
        <source>neither → Out floats</source>
        <extracomment>Fourth case in the legend column: neither conducts.</extracomment>
        <translation>ninguna → S flotante</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>What assistive technology calls the panel beside the schematic.</extracomment>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Why the output floats</source>
        <translation>Por qué la salida está flotante</translation>
    </message>
    <message>
        <source>Why the output is high</source>
        <translation>Por qué la salida está en nivel alto</translation>
    </message>
    <message>
        <source>Why the output is low</source>
        <translation>Por qué la salida está en nivel bajo</translation>
    </message>
    <message>
        <source>Show why (V)</source>
        <extracomment>Checkable item of the selector&apos;s Gate menu (15 px): shows in every gate window the voltages, the current and why the output is what it is. The key V in a gate window does the same.</extracomment>
        <translation>Mostrar el porqué (V)</translation>
    </message>
    <message>
        <source>The key V in a gate window, or Gate &gt; Show why, shows every wire&apos;s voltage, the current and why the output is what it is. Its model: +5V supply, R₁ = 10 kΩ, each conducting MOSFET 100 Ω, |V_T| = 1 V; gates and lamps draw no current.</source>
        <extracomment>A paragraph of the About box, after the version (the box is at most about 500 px wide; it wraps): the view, how to turn it on, and its model. Keep &quot;V&quot;, R₁, V_T and the units.</extracomment>
        <translation>La tecla V en una ventana de puerta, o Puerta &gt; Mostrar el porqué, muestra la tensión de cada cable, la corriente y por qué la salida es la que es. Modelo: fuente de +5V, R₁&#xa0;=&#xa0;10&#xa0;kΩ, cada MOSFET en conducción 100&#xa0;Ω, |V_T|⁠&#xa0;=&#xa0;1&#xa0;V; las puertas de los MOSFET y las lámparas no consumen corriente.</translation>
    </message>
    <message>
        <source>V</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the volt, after every voltage of the view (&quot;5.00 V&quot;). Write it as your textbooks do (Russian: В).</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>mV</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the millivolt (&quot;98.0 mV&quot;), as your textbooks write it.</extracomment>
        <translation>mV</translation>
    </message>
    <message>
        <source>A</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the ampere, in &quot;0 A&quot; (no current), as your textbooks write it.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>mA</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the milliampere (&quot;0.490 mA&quot;), as your textbooks write it.</extracomment>
        <translation>mA</translation>
    </message>
    <message>
        <source>W</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the watt, in &quot;0 W&quot; (no power), as your textbooks write it.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>mW</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the milliwatt (&quot;2.45 mW&quot;), as your textbooks write it.</extracomment>
        <translation>mW</translation>
    </message>
    <message>
        <source>Ω</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the ohm (&quot;100 Ω&quot;), as your textbooks write it (Russian: Ом).</extracomment>
        <translation>Ω</translation>
    </message>
    <message>
        <source>kΩ</source>
        <comment>unit symbol</comment>
        <extracomment>The unit symbol of the kiloohm (&quot;10 kΩ&quot;), as your textbooks write it (Russian: кОм).</extracomment>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>%1 (N channel): gate at %2, not V_T above either terminal: off</source>
        <extracomment>Why an N-channel MOSFET does not conduct while nothing holds its source (it shares that node with a transistor that is off): %1 its name (M₁), %2 its gate&apos;s voltage (&quot;0.00 V&quot;). Keep V_T. Side panel (at least 270 px wide, it wraps) and the transistor&apos;s tooltip.</extracomment>
        <translation>%1 (canal N): puerta a %2, no supera en V_T a ningún terminal: en corte</translation>
    </message>
    <message>
        <source>%1 (P channel): gate at %2, not |V_T| below either terminal: off</source>
        <translation>%1 (canal P): puerta a %2, no queda |⁠V_T|⁠ por debajo de ningún terminal: en corte</translation>
    </message>
    <message>
        <source>%1 (N channel): switched on by its gate at %2: on</source>
        <extracomment>Why an N-channel MOSFET on its threshold reads &quot;on&quot;: %1 its name (M₁), %2 its gate&apos;s voltage (&quot;5.00 V&quot;). &quot;on&quot; as the window&apos;s label shows it. Side panel (at least 270 px, it wraps) and the transistor&apos;s tooltip.</extracomment>
        <translation>%1 (canal N): su puerta a %2 lo hace conducir: conduce</translation>
    </message>
    <message>
        <source>%1 (P channel): switched on by its gate at %2: on</source>
        <translation>%1 (canal P): su puerta a %2 lo hace conducir: conduce</translation>
    </message>
    <message>
        <source>%1 passes a high only up to V_G − V_T = %2: there V_GS has fallen to V_T and it stops conducting, so the level is weak</source>
        <translation>%1 pasa un alto solo hasta V_G − V_T&#xa0;=&#xa0;%2: ahí V_GS ha bajado a V_T y deja de conducir, así que el nivel es débil</translation>
    </message>
    <message>
        <source>%1 passes a low only down to V_G + |V_T| = %2: there V_SG has fallen to |V_T| and it stops conducting, so the level is weak</source>
        <translation>%1 pasa un bajo solo hasta V_G + |⁠V_T|⁠&#xa0;=&#xa0;%2: ahí V_SG ha bajado a |⁠V_T|⁠ y deja de conducir, así que el nivel es débil</translation>
    </message>
    <message>
        <source>Out = %1 × %2 / %3 = %4: low, since R₁ ≫ the transistors&apos; %2</source>
        <extracomment>A step of the explanation for a gate with a pull-up resistor whose output is low: the voltage divider. %1 the supply (&quot;5 V&quot;), %2 the resistance of the conducting transistors (&quot;200 Ω&quot;), %3 that and R₁ together (&quot;10.2 kΩ&quot;), %4 the output&apos;s voltage (&quot;98.0 mV&quot;). &quot;Out&quot; as the schematic names it; keep R₁ and ≫ (much greater than). Side panel, wraps.</extracomment>
        <translation>S&#xa0;=&#xa0;%1 × %2 / %3&#xa0;=&#xa0;%4: bajo, pues R₁ ≫ los %2 de los transistores</translation>
    </message>
    <message>
        <source>Pull-up network (%1): open, %2 off</source>
        <translation>Red pull-up (%1): abierta, %2 en corte</translation>
    </message>
    <message>
        <source>Pull-down network (%1): open, %2 off</source>
        <translation>Red pull-down (%1): abierta, %2 en corte</translation>
    </message>
    <message>
        <source>Model: +5V supply, each conducting MOSFET %1, |V_T| = %2 for N and P channel; an open switch leaves its input at 0 V; gates and lamps draw no current.</source>
        <extracomment>The model behind the numbers of a CMOS gate, at the foot of the side panel (12 px, at least 270 px, it wraps): %1 a conducting MOSFET&apos;s resistance (&quot;100 Ω&quot;), %2 the threshold (&quot;1 V&quot;). Keep V_T; an open switch&apos;s input is taken as 0 V.</extracomment>
        <translation>Modelo: fuente de +5V, cada MOSFET en conducción %1, |⁠V_T|⁠&#xa0;=&#xa0;%2 para canal N y P; un interruptor abierto deja su entrada a 0&#xa0;V; las puertas de los MOSFET y las lámparas no consumen corriente.</translation>
    </message>
    <message>
        <source>Model: +5V supply, R₁ = %1, each conducting MOSFET %2, |V_T| = %3 for N and P channel; an open switch leaves its input at 0 V; gates and lamps draw no current.</source>
        <extracomment>As the model of a CMOS gate, for a gate with a pull-up resistor: %1 R₁&apos;s resistance (&quot;10 kΩ&quot;), %2 a conducting MOSFET&apos;s (&quot;100 Ω&quot;), %3 the threshold (&quot;1 V&quot;).</extracomment>
        <translation>Modelo: fuente de +5V, R₁&#xa0;=&#xa0;%1, cada MOSFET en conducción %2, |⁠V_T|⁠&#xa0;=&#xa0;%3 para canal N y P; un interruptor abierto deja su entrada a 0&#xa0;V; las puertas de los MOSFET y las lámparas no consumen corriente.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>joins the two switches</comment>
        <extracomment>The first step of the explanation: %1 and %2 the two switches&apos; texts (&quot;switch A is closed: A = 5.00 V&quot;, &quot;switch B is open: B = 0.00 V&quot;) and what joins them: French &quot;%1 ; %2&quot; with a no-break space, Chinese &quot;%1；%2&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>closed</source>
        <extracomment>A switch&apos;s state on a worksheet page, as in &quot;switch A closed&quot;.</extracomment>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A switch&apos;s state on a worksheet page, as in &quot;switch B open&quot;.</extracomment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>Switch A %1, switch B %2</source>
        <extracomment>The state of a worksheet page, under its heading, 12 pt on A4 or Letter: %1 and %2 are &quot;closed&quot; or &quot;open&quot;.</extracomment>
        <translation>Interruptor A %1, interruptor B %2</translation>
    </message>
    <message>
        <source>%1: answers</source>
        <extracomment>Heading of a worksheet page: %1 is the gate&apos;s title. 14 pt on A4 or Letter, about 60 letters.</extracomment>
        <translation>%1: soluciones</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page number at the top right of a worksheet page.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where the student writes their name, at the top right of a worksheet page, followed by a line to write on.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>%2 = %1 V</source>
        <extracomment>A question on a worksheet, 12 pt: the output&apos;s voltage. %1 is the box the student writes the number in (on the answers, the number); %2 the output as the schematic names it. Keep &quot;V&quot; (or your language&apos;s symbol for volt).</extracomment>
        <translation>%2&#xa0;=&#xa0;%1&#xa0;V</translation>
    </message>
    <message>
        <source>I = %1 mA</source>
        <extracomment>A question on a worksheet, 12 pt: the supply&apos;s current. %1 is the box for the number, as above; keep &quot;I&quot; and &quot;mA&quot; (or your language&apos;s symbol).</extracomment>
        <translation>I&#xa0;=&#xa0;%1&#xa0;mA</translation>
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
