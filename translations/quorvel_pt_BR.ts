<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1; try &apos;quorvel --help&apos;</source>
        <extracomment>An error on the command line, printed after &quot;quorvel: &quot; on a terminal line: %1 is what is wrong (one of the errors below). Keep &apos;quorvel --help&apos; as it is.</extracomment>
        <translation>%1; tente “quorvel --help”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the option as given.</extracomment>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is an argument that is no option.</extracomment>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option given last, without the value it takes.</extracomment>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option given twice.</extracomment>
        <translation>opção “%1” dada duas vezes</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a folder</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--export&quot;, given an empty value.</extracomment>
        <translation>a opção “%1” precisa de uma pasta</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; for --format: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the format asked for, %2 the list of those there are (&quot;png, svg or pdf&quot;). Keep --format as it is.</extracomment>
        <translation>formato desconhecido “%1” para --format: escolha %2</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the highest scale (4), %2 the value given. Keep --scale as it is.</extracomment>
        <translation>--scale aceita um número inteiro de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>unknown gate &apos;%1&apos; for --gate: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the gate asked for, %2 the list of the gates&apos; names, which stay English. Keep --gate as it is.</extracomment>
        <translation>porta desconhecida “%1” para --gate: escolha %2</translation>
    </message>
    <message>
        <source>--inputs takes the states of switches A and B, each 0 (open) or 1 (closed), such as 10, not &apos;%1&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the value given. Keep --inputs, A, B, 0, 1 and 10 as they are.</extracomment>
        <translation>--inputs aceita os estados das chaves A e B, cada um 0 (aberta) ou 1 (fechada), como 10, não “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --export</source>
        <extracomment>An error on the command line (a terminal line): %1 is an option of the export (--format, --scale ...) given without --export. Keep --export as it is.</extracomment>
        <translation>a opção “%1” só funciona com --export</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures only, and no --format png is given</source>
        <extracomment>An error on the command line (a terminal line). Keep --scale, PNG and --format png as they are.</extracomment>
        <translation>--scale é só para imagens PNG, e --format png não foi dado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two names of a list in an error message that are not the last two (&quot;png, svg&quot;); %1 and %2 are names that stay English.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list in an error message (&quot;svg or pdf&quot;): the user chooses one of them.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Usage: quorvel [OPTION]... [QT-OPTION]...</source>
        <extracomment>First line of --help on a terminal; keep quorvel as it is. OPTION and QT-OPTION stand for the options below.</extracomment>
        <translation>Uso: quorvel [OPÇÃO]... [OPÇÃO-QT]...</translation>
    </message>
    <message>
        <source>Shows how logic gates are built from MOSFET transistors.</source>
        <extracomment>Second line of --help: what the program is, on one terminal line (at most 79 columns).</extracomment>
        <translation>Mostra como as portas lógicas são feitas de transistores MOSFET.</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <extracomment>What --help does, in the help&apos;s column of 58 terminal columns after the option.</extracomment>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <extracomment>What --version does, in the help&apos;s column of 58 terminal columns.</extracomment>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Pictures for worksheets, written without opening a window or a display:</source>
        <extracomment>Heading of the export&apos;s options in --help, one terminal line (at most 79 columns); &quot;a display&quot; is the screen of a window system.</extracomment>
        <translation>Imagens para folhas de exercícios, gravadas sem abrir janela nem tela:</translation>
    </message>
    <message>
        <source>write every gate in every input state into DIR
(made if missing) as GATE-AB.png, A and B being
0 (switch open) or 1 (closed); also selector.png,
GATE-truth-table.csv and GATE-voltages.csv (voltages,
current and power); print each path written</source>
        <extracomment>What --export DIR does, in the help&apos;s column: lines of at most 58 terminal columns (a Chinese character takes two), broken with a newline; the lines after the first are indented to the column. Keep DIR, GATE-AB.png, A, B, 0, 1, selector.png, GATE-truth-table.csv and GATE-voltages.csv as they are.</extracomment>
        <translation>grava cada porta em cada estado das entradas em DIR
(criada se faltar) como GATE-AB.png, com A e B valendo 0
(chave aberta) ou 1 (fechada); também selector.png,
GATE-truth-table.csv e GATE-voltages.csv (tensões,
corrente e potência); mostra cada caminho gravado</translation>
    </message>
    <message>
        <source>%1; may be repeated (default %2)</source>
        <extracomment>What --format does, in the help&apos;s column (58 terminal columns): %1 is the list of the formats (&quot;png, svg or pdf&quot;, joined as the two texts for lists say), %2 the one written when none is asked for (&quot;png&quot;).</extracomment>
        <translation>%1; pode ser repetida (padrão %2)</translation>
    </message>
    <message>
        <source>PNG pixels per window pixel, 1 to 4 (default 1)</source>
        <extracomment>What --scale N does, in the help&apos;s column (58 terminal columns); keep N and PNG as they are.</extracomment>
        <translation>pixels PNG por pixel de janela, de 1 a 4 (padrão 1)</translation>
    </message>
    <message>
        <source>only resistor-nand, resistor-nor, cmos-nand or
cmos-nor (no selector); may be repeated</source>
        <extracomment>What --gate GATE does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. The gates&apos; names stay as they are.</extracomment>
        <translation>só resistor-nand, resistor-nor, cmos-nand ou cmos-nor (sem
seletor); pode ser repetida</translation>
    </message>
    <message>
        <source>only input states AB, such as 10; may be repeated</source>
        <extracomment>What --inputs AB does, in the help&apos;s column (58 terminal columns); keep AB and 10 as they are.</extracomment>
        <translation>só os estados de entrada AB, como 10; pode ser repetida</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as in every Qt program, among them:</source>
        <extracomment>Heading of Qt&apos;s options in --help, one terminal line (at most 79 columns).</extracomment>
        <translation>As opções do próprio Qt funcionam como em todo programa Qt, entre elas:</translation>
    </message>
    <message>
        <source>the window system: xcb, wayland or offscreen</source>
        <extracomment>What -platform NAME does, in the help&apos;s column (58 terminal columns); keep xcb, wayland and offscreen as they are.</extracomment>
        <translation>o sistema de janelas: xcb, wayland ou offscreen</translation>
    </message>
    <message>
        <source>the widget style, such as Fusion</source>
        <extracomment>What -style NAME does, in the help&apos;s column (58 terminal columns); keep Fusion as it is.</extracomment>
        <translation>o estilo dos widgets, como Fusion</translation>
    </message>
    <message>
        <source>lay the windows out from right to left</source>
        <extracomment>What -reverse does, in the help&apos;s column (58 terminal columns).</extracomment>
        <translation>dispõe as janelas da direita para a esquerda</translation>
    </message>
    <message>
        <source>the X server to connect to</source>
        <extracomment>What -display DISPLAY does, in the help&apos;s column (58 terminal columns).</extracomment>
        <translation>o servidor X ao qual se conectar</translation>
    </message>
    <message>
        <source>The manual page quorvel(1) lists them all.</source>
        <extracomment>Last line of --help, one terminal line; keep quorvel(1) as it is: the manual page, which stays English.</extracomment>
        <translation>A página de manual quorvel(1) lista todas elas.</translation>
    </message>
    <message>
        <source>show in each gate window every wire&apos;s voltage, the
current and why the output is what it is (the key V
in a gate window and Gate &gt; Show why turn it on and off)</source>
        <extracomment>What --why does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep V and &quot;Gate &gt; Show why&quot; as the program&apos;s menu names it in this language.</extracomment>
        <translation>mostra em cada janela de porta a tensão de cada fio, a
corrente e por que a saída é o que é (a tecla V ou
Porta &gt; Mostrar o porquê ligam e desligam)</translation>
    </message>
    <message>
        <source>also GATE-AB-why.png (.svg, .pdf): each picture again
with the voltages, the current and the explanation</source>
        <extracomment>What --why does beside --export, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline; keep GATE-AB-why.png, .svg and .pdf.</extracomment>
        <translation>também GATE-AB-why.png (.svg, .pdf): cada imagem de
novo com as tensões, a corrente e a explicação</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; for --paper: choose %2</source>
        <extracomment>An error on the command line (a terminal line): %1 is the paper asked for, %2 the list of those there are (&quot;a4 or letter&quot;, which stay as they are). Keep --paper as it is.</extracomment>
        <translation>papel desconhecido “%1” para --paper: escolha %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --worksheet</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--paper&quot;, given without --worksheet. Keep --worksheet as it is.</extracomment>
        <translation>a opção “%1” só funciona com --worksheet</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for the windows and does not go with --export</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--practice&quot;, which starts the windows, given with --export. Keep --export as it is.</extracomment>
        <translation>a opção “%1” é para as janelas e não funciona com --export</translation>
    </message>
    <message>
        <source>--worksheet writes PDF files; option &apos;%1&apos; does not go with it</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--format&quot; or &quot;--scale&quot;, given with --worksheet. Keep --worksheet and PDF as they are.</extracomment>
        <translation>--worksheet grava arquivos PDF; a opção “%1” não funciona com ela</translation>
    </message>
    <message>
        <source>instead of pictures, write GATE-worksheet.pdf (a page
for each input state to fill in) and GATE-answers.pdf</source>
        <extracomment>What --worksheet does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-worksheet.pdf and GATE-answers.pdf as they are.</extracomment>
        <translation>em vez de imagens, grava GATE-worksheet.pdf (uma página
por estado das entradas, para preencher) e
GATE-answers.pdf</translation>
    </message>
    <message>
        <source>%1 (default: the locale&apos;s paper)</source>
        <extracomment>What --paper SIZE does, in the help&apos;s column (58 terminal columns): %1 is the list of the sizes (&quot;a4 or letter&quot;); the locale is the user&apos;s setting of country and language.</extracomment>
        <translation>%1 (padrão: o papel das configurações regionais)</translation>
    </message>
    <message>
        <source>Practice:</source>
        <extracomment>Heading of the practice&apos;s option in --help, one terminal line.</extracomment>
        <translation>Prática:</translation>
    </message>
    <message>
        <source>start with practice on: predict each transistor, the
current and the output, then check (key P, Gate menu)</source>
        <extracomment>What --practice does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep P, and &quot;Gate&quot; as the selector&apos;s menu is named in this language.</extracomment>
        <translation>inicia com a prática: prever cada transistor, a corrente
e a saída, depois verificar (tecla P, menu Porta)</translation>
    </message>
    <message>
        <source>--r1 takes ohms from %1 to %2, not &apos;%3&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 and %2 are the lowest and highest resistance (1000, 100000), %3 the value given. Keep --r1 as it is.</extracomment>
        <translation>--r1 aceita ohms de %1 a %2, não “%3”</translation>
    </message>
    <message>
        <source>--load takes picofarads from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>An error on the command line (a terminal line): %1 is the highest load (1000), %2 the value given. Keep --load as it is.</extracomment>
        <translation>--load aceita picofarads de 0 a %1, não “%2”</translation>
    </message>
    <message>
        <source>--r1 sets R1 of the resistor gates, and only CMOS gates are chosen</source>
        <extracomment>An error on the command line (a terminal line). Keep --r1, R1 and CMOS as they are.</extracomment>
        <translation>--r1 define R1 das portas com resistor, e só portas CMOS foram escolhidas</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --transfer or --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--r1&quot; or &quot;--load&quot;, given without either option that uses it. Keep --transfer and --timing as they are.</extracomment>
        <translation>a opção “%1” só funciona com --transfer ou --timing</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--load&quot;, given without --timing. Keep --timing as it is.</extracomment>
        <translation>a opção “%1” só funciona com --timing</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --transfer or --timing</source>
        <extracomment>An error on the command line (a terminal line): %1 is &quot;--inputs&quot; or &quot;--why&quot;, which are for the windows&apos; pictures. Keep --transfer and --timing as they are.</extracomment>
        <translation>a opção “%1” não funciona com --transfer ou --timing</translation>
    </message>
    <message>
        <source>Curves and switching times, into the folder of --export:</source>
        <extracomment>Heading of the lab&apos;s options in --help, one terminal line (at most 79 columns). Keep --export as it is.</extracomment>
        <translation>Curvas e tempos de comutação, na pasta de --export:</translation>
    </message>
    <message>
        <source>instead of pictures, GATE-transfer.csv: Out and the
supply current as A, B or both (AB) go from 0 to 5 V;
and its plots GATE-transfer-A.png (-B, -AB)</source>
        <extracomment>What --transfer does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-transfer.csv, A, B, AB, Out, GATE-transfer-A.png and .svg, .pdf as they are.</extracomment>
        <translation>em vez de imagens, GATE-transfer.csv: Out e a corrente
da fonte enquanto A, B ou ambas (AB) vão de 0 a 5 V;
e seus gráficos GATE-transfer-A.png (-B, -AB)</translation>
    </message>
    <message>
        <source>instead of pictures, GATE-timing.csv: the delay to
Out = 2.5 V and the 10-90 % transition after each
input&apos;s step; plots GATE-timing-A-rise.png ...</source>
        <extracomment>What --timing does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep GATE-timing.csv, Out, 2.5 V, 10-90 % and GATE-timing-A-rise.png as they are.</extracomment>
        <translation>em vez de imagens, GATE-timing.csv: o atraso até
Out = 2.5 V e a transição 10-90 % após o degrau de
cada entrada; gráficos GATE-timing-A-rise.png ...</translation>
    </message>
    <message>
        <source>R1 of the resistor gates, %1 to %2 (default %3)</source>
        <extracomment>What --r1 OHMS does, in the help&apos;s column (58 terminal columns): %1 and %2 are the lowest and highest value, %3 the default. Keep R1 as it is.</extracomment>
        <translation>R1 das portas com resistor, %1 a %2 (padrão %3)</translation>
    </message>
    <message>
        <source>the capacitance on Out in pF, 0 to %1 (default 10)</source>
        <extracomment>What --load PF does, in the help&apos;s column (58 terminal columns): %1 is the highest value; pF stands for picofarads. Keep Out as it is.</extracomment>
        <translation>a capacitância em Out em pF, de 0 a %1 (padrão 10)</translation>
    </message>
    <message>
        <source>Model: each MOSFET follows the square law (level 1), without body effect.</source>
        <extracomment>The first of four lines on the lab&apos;s model, below its options in --help: each line at most 79 terminal columns and a sentence of its own.</extracomment>
        <translation>Modelo: cada MOSFET segue a lei quadrática (nível 1), sem efeito de corpo.</translation>
    </message>
    <message>
        <source>Its values: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; supply 5 V; inputs ideal.</source>
        <extracomment>The second line on the model (79 terminal columns); keep beta, mA/V^2, |V_T| and lambda as they are.</extracomment>
        <translation>Valores: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; fonte de 5 V; entradas ideais.</translation>
    </message>
    <message>
        <source>C_L on Out is the only capacitance.</source>
        <extracomment>The third line on the model (79 terminal columns); keep C_L and Out.</extracomment>
        <translation>C_L em Out é a única capacitância.</translation>
    </message>
    <message>
        <source>At 0 and 5 V it agrees with the windows&apos; switch model to the digits shown.</source>
        <extracomment>The last line on the model (79 terminal columns): the windows&apos; model, a conducting MOSFET being 100 Ohm, gives the same numbers at 0 and 5 V.</extracomment>
        <translation>Em 0 e 5 V concorda com o modelo de chaves das janelas nos dígitos mostrados.</translation>
    </message>
    <message>
        <source>with --worksheet, also ask &quot;Out = __ V&quot; and &quot;I = __ mA&quot;;
the answers fill them in as GATE-voltages.csv has them</source>
        <extracomment>What --values does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep --worksheet, the questions &quot;Out = __ V&quot; and &quot;I = __ mA&quot; as the worksheet writes them, and GATE-voltages.csv.</extracomment>
        <translation>com --worksheet, pergunta também &quot;S = __ V&quot; e &quot;I = __ mA&quot;;
as respostas os preenchem como em GATE-voltages.csv</translation>
    </message>
    <message>
        <source>open the lab: sliders for the inputs, R1 and C_L, the
voltages between the rails, the transfer curve and the
step response (the key L in a gate window, Gate &gt; Lab)</source>
        <extracomment>What --lab does, in the help&apos;s column: lines of at most 58 terminal columns, broken with a newline. Keep L and &quot;Gate &gt; Lab&quot; as the program&apos;s menu names it in this language.</extracomment>
        <translation>abre o laboratório: controles deslizantes para as
entradas, R1 e C_L, as tensões entre 0 e 5 V, a curva de
transferência e a resposta ao degrau (tecla L,
Porta &gt; Laboratório)</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>cannot write %1: this build of the program has no %2 module</source>
        <extracomment>An error on a terminal line, after &quot;quorvel: &quot;: a format was asked of a build that cannot write it. %1 is the format (&quot;SVG&quot;), %2 the Qt module it needs (&quot;Qt Svg&quot;); both stay as they are.</extracomment>
        <translation>não é possível gravar %1: esta versão do programa não tem o módulo %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Why a file cannot be written: a device or a named pipe stands where the file would go (it is left as it is). Stands after the path and a colon where the system&apos;s reasons stand (&quot;Not a directory&quot;), in the export&apos;s line and in the message of Ctrl+S.</extracomment>
        <translation>Não é um arquivo regular</translation>
    </message>
    <message>
        <source>cannot write into &apos;%1&apos;: %2</source>
        <extracomment>The line quorvel --export prints on standard error when it cannot make or use the folder: %1 is the folder, %2 the system&apos;s reason in the system&apos;s language (such as &quot;Permission denied&quot;). Keep it one line.</extracomment>
        <translation>não é possível gravar em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2 (%3 of %4 files written)</source>
        <extracomment>The line quorvel --export prints on standard error when a file cannot be written: %1 is the file, %2 the system&apos;s reason in the system&apos;s language (such as &quot;No space left on device&quot;), %3 how many files were written whole before it, %4 how many were asked for (at least 2). Keep it one line.</extracomment>
        <translation>não é possível gravar &apos;%1&apos;: %2 (arquivos gravados: %3 de %4)</translation>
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
        <translation>%1, ou pressione %2</translation>
    </message>
    <message>
        <source>Switch %1, %2</source>
        <extracomment>Name of a switch for screen readers: %1 is its input (A or B), %2 its state, &quot;closed&quot; or &quot;open&quot;.</extracomment>
        <translation>Chave %1, %2</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>State of a switch for screen readers: its lever lies on both contacts.</extracomment>
        <translation>fechada</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>State of a switch for screen readers: its lever is lifted.</extracomment>
        <translation>aberta</translation>
    </message>
    <message>
        <source>Lamp A</source>
        <extracomment>Screen readers&apos; name of the lamp of input A, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lâmpada A</translation>
    </message>
    <message>
        <source>Lamp B</source>
        <extracomment>Screen readers&apos; name of the lamp of input B, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lâmpada B</translation>
    </message>
    <message>
        <source>Output lamp</source>
        <extracomment>Screen readers&apos; name of the lamp at the output, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>Lâmpada de saída</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>State of a lamp for screen readers: shining.</extracomment>
        <translation>acesa</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>State of a lamp for screen readers: not shining.</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>Click to open/close the switch</source>
        <extracomment>Hint shown while the mouse rests on the lever of a switch; screen readers read it too. One short line.</extracomment>
        <translation>Clique para abrir ou fechar a chave</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Heading over the truth table, bold 17 px, centred in a box of 153 px (the width of the table under it).</extracomment>
        <translation>Tabela-verdade</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of every gate window, as of the first window.</extracomment>
        <translation>Portas lógicas com MOSFET</translation>
    </message>
    <message>
        <source>MOSFET and resistor NAND gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 356 px wide and may grow to the right only.</extracomment>
        <translation>Porta NAND com MOSFET e resistor.</translation>
    </message>
    <message>
        <source>The output of a NAND gate is low only when all of the inputs are high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 791 px (the box holds no second line).</extracomment>
        <translation>A saída de uma porta NAND só fica em nível baixo quando todas as entradas estão em nível alto.</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in series require both M1 and M2 to be turned on to pull the output low. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>O resistor de pull-up R1 mantém a saída em nível alto por padrão. Os dois MOSFETs de canal N em série só levam a saída a nível baixo quando M1 e M2 conduzem juntos. Assim, quando as duas entradas A e B estão em nível alto, a tensão de saída é levada a nível baixo; caso contrário, fica em nível alto.</translation>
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
        <translation>Porta NAND com MOSFET (CMOS).</translation>
    </message>
    <message>
        <source>When input A or input B is low, one at least of the two P-channel MOSFETs in parallel M3 and M4 is turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and M2. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>Quando a entrada A ou a B está em nível baixo, ao menos um dos dois MOSFETs de canal P em paralelo, M3 e M4, conduz e leva a saída a nível alto. Caso contrário, os MOSFETs de canal N, M1 e M2, a levam a nível baixo. Assim, com as duas entradas A e B em nível alto, a saída fica em nível baixo; senão, em nível alto.</translation>
    </message>
    <message>
        <source> on </source>
        <extracomment>State of a transistor when the window is first drawn: conducting. The same word as &quot;on&quot;, in the same black box; keep the blank before and after a word of up to 3 letters, drop them for a longer one.</extracomment>
        <translation>cond.</translation>
    </message>
    <message>
        <source>MOSFET and resistor NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 355 px wide and may grow to the right only.</extracomment>
        <translation>Porta NOR com MOSFET e resistor.</translation>
    </message>
    <message>
        <source>The output of an NOR gate is low when any input is high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 863 px (the box holds no second line).</extracomment>
        <translation>A saída de uma porta NOR fica em nível baixo quando qualquer entrada está em nível alto.</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in parallel pull the output low for either M1 or M2 being turned on . Thus, when either input A or B is high, the output voltage is pulled low; when the two inputs are low, it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>O resistor de pull-up R1 mantém a saída em nível alto por padrão. Os dois MOSFETs de canal N em paralelo levam a saída a nível baixo quando M1 ou M2 conduz. Assim, quando a entrada A ou B está em nível alto, a tensão de saída é levada a nível baixo; quando as duas entradas estão em nível baixo, ela fica em nível alto.</translation>
    </message>
    <message>
        <source>MOSFET (CMOS) NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 295 px wide and may grow to the right only.</extracomment>
        <translation>Porta NOR com MOSFET (CMOS).</translation>
    </message>
    <message>
        <source>When both input A and input B are low, the two P-channel MOSFETs in series M3 and M4 are turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and/or M2. Thus, when the two inputs A and B are low, the output voltage is pulled high; else it is low.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>Quando as entradas A e B estão ambas em nível baixo, os dois MOSFETs de canal P em série, M3 e M4, conduzem e levam a tensão de saída a nível alto. Caso contrário, os MOSFETs de canal N, M1 e/ou M2, a levam a nível baixo. Assim, quando as duas entradas A e B estão em nível baixo, a saída fica em nível alto; senão, em nível baixo.</translation>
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
        <translation>Tabela-verdade</translation>
    </message>
    <message>
        <source>conducts</source>
        <extracomment>Spoken, not shown: what a screen reader says after the name of a transistor that conducts (&quot;M1 conducts&quot;); its box shows &quot;on&quot;. No length limit: the words a textbook uses for a conducting transistor, not an abbreviation.</extracomment>
        <translation>conduz</translation>
    </message>
    <message>
        <source>does not conduct</source>
        <extracomment>Spoken, not shown: what a screen reader says after the name of a transistor that does not conduct (&quot;M1 does not conduct&quot;); its box shows &quot;off&quot;. No length limit: the textbook&apos;s words, not an abbreviation.</extracomment>
        <translation>em corte</translation>
    </message>
</context>
<context>
    <name>TGatePractice</name>
    <message>
        <source>Practice</source>
        <extracomment>Checkable item of the selector&apos;s Gate menu (15 px), above Exit: while it is ticked, every gate window asks the student to predict the transistors, the current and the output before it shows them. One or two words.
----------
Heading of the practice panel, bold 17 px, one line of at most 155 px.</extracomment>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Output lamp, hidden until you check</source>
        <extracomment>Screen readers&apos; name of the output lamp while practice hides what it shows.</extracomment>
        <translation>Lâmpada de saída, oculta até a verificação</translation>
    </message>
    <message>
        <source>Practice questions</source>
        <extracomment>Screen readers&apos; name of the panel of practice questions beside the schematic.</extracomment>
        <translation>Perguntas de prática</translation>
    </message>
    <message>
        <source>Current from +5V to 0V?</source>
        <extracomment>A practice question, 15 px, wraps in 155 px (two lines at most); keep +5V and 0V as they are.</extracomment>
        <translation>Corrente de +5V para 0V?</translation>
    </message>
    <message>
        <source>flows</source>
        <extracomment>Answer to &quot;Current from +5V to 0V?&quot;: a current flows. 15 px, about 8 letters.</extracomment>
        <translation>circula</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Answer to &quot;Current from +5V to 0V?&quot;: no current. 15 px, about 8 letters.</extracomment>
        <translation>não</translation>
    </message>
    <message>
        <source>Output?</source>
        <extracomment>A practice question, 15 px, one line of at most 130 px.</extracomment>
        <translation>Saída?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the practice answers (Enter does the same). 15 px, at most 155 px.</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>or press Enter</source>
        <extracomment>What a screen reader adds to the Check button: the key that does the same.</extracomment>
        <translation>ou pressione Enter</translation>
    </message>
    <message>
        <source>Keys: 1 to %1 transistors, I current, O output, Enter check</source>
        <extracomment>The practice keys, the hint of the practice panel and what screen readers add to it: one line of a tooltip. Keep the keys&apos; names 1, I, O as they are, and %1 (the last transistor&apos;s number); &quot;Enter&quot; is the key&apos;s name.</extracomment>
        <translation>Teclas: 1 a %1 transistores, I corrente, O saída, Enter verificar</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Short name of the current question, before its answer and mark for screen readers (&quot;Current: flows, right&quot;).</extracomment>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>Short name of the output question, before its answer and mark for screen readers (&quot;Output: high, wrong&quot;).</extracomment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>Answer to &quot;Output?&quot;: high (5 V). 15 px beside a radio button, at most 125 px.</extracomment>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>Low, of no particular voltage (no gate offers it as a choice). As &quot;high&quot;.</extracomment>
        <translation>baixa</translation>
    </message>
    <message>
        <source>low: 0 V</source>
        <extracomment>Answer to &quot;Output?&quot;: low, and exactly 0 V. 15 px beside a radio button: at most 125 px; keep &quot;0 V&quot;.</extracomment>
        <translation>baixa: 0&#xa0;V</translation>
    </message>
    <message>
        <source>low: above 0 V</source>
        <extracomment>Answer to &quot;Output?&quot;: low, but a little more than 0 V. As &quot;low: 0 V&quot;, at most 125 px.</extracomment>
        <translation>baixa: &gt; 0&#xa0;V</translation>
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
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>A practice mark: the answer is wrong. As &quot;right&quot;; on screen a cross.</extracomment>
        <translation>errado</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>A practice mark: the question was not answered. As &quot;right&quot;; on screen a dash.</extracomment>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>This round: %1 of %2 right</source>
        <extracomment>The tally of the practice round so far, 15 px, wraps in 155 px: %1 answers right of %2 answers given since the round began.</extracomment>
        <translation>Esta rodada: %1 de %2 certas</translation>
    </message>
    <message>
        <source>States all right: %1 of %2</source>
        <extracomment>Under the tally: how many of the gate&apos;s four input states have been answered all right once. 15 px, wraps in 155 px.</extracomment>
        <translation>Estados sem erros: %1 de %2</translation>
    </message>
    <message>
        <source>%1, on or off? Your answer: %2</source>
        <extracomment>Screen readers&apos; name of a transistor&apos;s answer while practising: %1 is the transistor (M1 ...), %2 the answer given so far (&quot;?&quot;, &quot;on&quot; or &quot;off&quot;).</extracomment>
        <translation>%1, conduz ou em corte? Sua resposta: %2</translation>
    </message>
    <message>
        <source>Click or press %1: on or off</source>
        <extracomment>Hint of a transistor&apos;s answer box while practising: %1 is its number key.</extracomment>
        <translation>Clique ou pressione %1: conduz ou em corte</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>Screen readers&apos; name of a practice mark: %1 the question (M1, Current, Output), %2 the answer given, %3 the mark (&quot;right&quot;, &quot;wrong&quot;, &quot;not answered&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Round complete: every state answered right.</source>
        <extracomment>Shown once every input state of the gate has been answered all right: the round is complete. Bold 15 px, wraps in 155 px, at most three lines.</extracomment>
        <translation>Rodada completa: todos os estados respondidos corretamente.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>After a check: how many answers of this question were right. %1 of %2.</extracomment>
        <translation>%1 de %2 certas</translation>
    </message>
    <message>
        <source>conducts</source>
        <extracomment>A student&apos;s answer for a transistor as screen readers say it (&quot;M1, on or off? Your answer: conducts&quot;): the window&apos;s whole words for &quot;on&quot;, no length limit.</extracomment>
        <translation>conduz</translation>
    </message>
    <message>
        <source>does not conduct</source>
        <translation>em corte</translation>
    </message>
    <message>
        <source>Switched on by its gate?</source>
        <extracomment>A practice question over the transistors&apos; answers (M₁ … M₄ below it), 15 px, wraps in 155 px (two lines at most). &quot;on&quot; in the window&apos;s labels means this.</extracomment>
        <translation>Ligado pela sua porta?</translation>
    </message>
    <message>
        <source>Out = %1, current %2</source>
        <extracomment>After a check: the output&apos;s voltage and the supply&apos;s current, 15 px, wraps in 155 px. %1 the voltage (&quot;98.0 mV&quot;, &quot;floating&quot;), %2 the current (&quot;0.490 mA&quot;); &quot;Out&quot; as the schematic names the output.</extracomment>
        <translation>S&#xa0;=&#xa0;%1, corrente %2</translation>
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
        <translation>Entrada %1 varrida (lei quadrática, nível 1)</translation>
    </message>
    <message>
        <source>Input voltage V_in (V)</source>
        <extracomment>The plot&apos;s horizontal axis: the swept input&apos;s voltage; V_in stays as it is.</extracomment>
        <translation>Tensão de entrada V_in (V)</translation>
    </message>
    <message>
        <source>Supply current (mA)</source>
        <extracomment>The transfer plot&apos;s lower vertical axis: the current the 5 V supply gives.</extracomment>
        <translation>Corrente da fonte (mA)</translation>
    </message>
    <message>
        <source>Input %1 rises at t = 0 (square law, level 1)</source>
        <extracomment>Title of a step-response plot; %1 is the input (&quot;A&quot; or &quot;B&quot;), t = 0 stays as it is. About 50 characters at most.</extracomment>
        <translation>A entrada %1 sobe em t = 0 (lei quadrática, nível 1)</translation>
    </message>
    <message>
        <source>Input %1 falls at t = 0 (square law, level 1)</source>
        <extracomment>Title of a step-response plot, as the one before for a falling input.</extracomment>
        <translation>A entrada %1 desce em t = 0 (lei quadrática, nível 1)</translation>
    </message>
    <message>
        <source>Time (ns)</source>
        <extracomment>The step plot&apos;s horizontal axis: time after the input&apos;s step, in nanoseconds.</extracomment>
        <translation>Tempo (ns)</translation>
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
        <translation>Laboratório: %1</translation>
    </message>
    <message>
        <source>Model: the square law (level 1), β = 2.5 mA/V², |V_T| = 1 V, λ = 0, no body effect; supply 5 V, inputs ideal sources, C_L the only capacitance. Every number here is this model&apos;s: where it differs from the why view&apos;s switch model (a conducting MOSFET 100 Ω) in the third decimal, the lab&apos;s is shown.</source>
        <extracomment>The legend under the lab&apos;s schematic (12 px, wraps in about 450 px, at most five lines): the model. Keep β, V_T, λ and C_L as they are; the units as the why view writes them (Russian: мА/В², В).</extracomment>
        <translation>Modelo: lei quadrática (nível 1), β&#xa0;=&#xa0;2,5&#xa0;mA/V², |V_T|&#xa0;=&#xa0;1&#xa0;V, λ&#xa0;=&#xa0;0, sem efeito de corpo; fonte de 5&#xa0;V, entradas fontes ideais, C_L a única capacitância. Todos os números aqui são deste modelo: onde ele difere na terceira casa decimal do modelo de chaves da explicação (um MOSFET que conduz vale 100&#xa0;Ω), é mostrado o do laboratório.</translation>
    </message>
    <message>
        <source>A wire&apos;s colour goes from blue at 0 V to vermilion at 5 V, mixed in proportion between them; its voltage is written beside it. lin. = linear region, sat. = saturated, and a lamp glows as its voltage.</source>
        <extracomment>The legend&apos;s second paragraph (12 px, wraps in about 450 px, at most three lines): how the schematic shows a level. lin. and sat. as the schematic writes them.</extracomment>
        <translation>A cor de um fio vai do azul em 0&#xa0;V ao vermelhão em 5&#xa0;V, misturados em proporção entre eles; sua tensão é escrita ao lado. lin.&#xa0;=&#xa0;região linear, sat.&#xa0;=&#xa0;saturação; uma lâmpada brilha conforme sua tensão.</translation>
    </message>
    <message>
        <source>What to try</source>
        <extracomment>Heading above the three experiments, bold 13 px, about 450 px.</extracomment>
        <translation>O que experimentar</translation>
    </message>
    <message>
        <source>Set a CMOS gate&apos;s swept input to 2.5 V: both networks conduct, and a crowbar current flows from +5V to 0V.</source>
        <extracomment>First experiment, one sentence (12 px, wraps in about 450 px, at most two lines).</extracomment>
        <translation>Ajuste a entrada varrida de uma porta CMOS em 2,5&#xa0;V: as duas redes conduzem e uma corrente de curto-circuito flui de +5V a 0V.</translation>
    </message>
    <message>
        <source>Move R₁ from 1 kΩ to 100 kΩ: V_OL and the static current fall, and Out rises ever more slowly.</source>
        <extracomment>Second experiment, one sentence, as the first. Keep R₁ and V_OL.</extracomment>
        <translation>Leve R₁ de 1&#xa0;kΩ a 100&#xa0;kΩ: V_OL e a corrente estática caem, e Out sobe cada vez mais devagar.</translation>
    </message>
    <message>
        <source>Raise C_L: the delay grows with it, and Out charges through R₁ far more slowly than it discharges through the transistors.</source>
        <extracomment>Third experiment, one sentence, as the first. Keep C_L and R₁.</extracomment>
        <translation>Aumente C_L: o atraso cresce com ela, e Out se carrega por R₁ muito mais devagar do que se descarrega pelos transistores.</translation>
    </message>
    <message>
        <source>Input A, V_A</source>
        <extracomment>A slider&apos;s caption in the lab, left of it, 12 px, about 150 px; keep V_A.</extracomment>
        <translation>Entrada A, V_A</translation>
    </message>
    <message>
        <source>Voltage of input A</source>
        <extracomment>What a screen reader calls the slider of input A (spoken, no length limit).</extracomment>
        <translation>Tensão da entrada A</translation>
    </message>
    <message>
        <source>%1 volts</source>
        <extracomment>A slider&apos;s value as a screen reader speaks it: %1 the number (&quot;2.50&quot;).</extracomment>
        <translation>%1 volts</translation>
    </message>
    <message>
        <source>Input B, V_B</source>
        <extracomment>As &quot;Input A, V_A&quot;; keep V_B.</extracomment>
        <translation>Entrada B, V_B</translation>
    </message>
    <message>
        <source>Voltage of input B</source>
        <extracomment>What a screen reader calls the slider of input B (spoken).</extracomment>
        <translation>Tensão da entrada B</translation>
    </message>
    <message>
        <source>Pull-up R₁</source>
        <extracomment>As &quot;Input A, V_A&quot;: the pull-up resistor; keep R₁.</extracomment>
        <translation>Pull-up R₁</translation>
    </message>
    <message>
        <source>Pull-up resistor R1</source>
        <extracomment>What a screen reader calls the slider of R₁ (spoken).</extracomment>
        <translation>Resistor de pull-up R1</translation>
    </message>
    <message>
        <source>%1 kilohms</source>
        <extracomment>R₁&apos;s value as a screen reader speaks it: %1 the number (&quot;10.0&quot;).</extracomment>
        <translation>%1 quilo-ohms</translation>
    </message>
    <message>
        <source>Load C_L</source>
        <extracomment>As &quot;Input A, V_A&quot;: the load on Out; keep C_L.</extracomment>
        <translation>Carga C_L</translation>
    </message>
    <message>
        <source>Load capacitance C_L</source>
        <extracomment>What a screen reader calls the slider of C_L (spoken).</extracomment>
        <translation>Capacitância de carga C_L</translation>
    </message>
    <message>
        <source>%1 picofarads</source>
        <extracomment>C_L&apos;s value as a screen reader speaks it: %1 the number (&quot;10&quot;).</extracomment>
        <translation>%1 picofarads</translation>
    </message>
    <message>
        <source>Swept input</source>
        <extracomment>The choice of the input the transfer curve sweeps, 12 px, about 150 px.</extracomment>
        <translation>Entrada varrida</translation>
    </message>
    <message>
        <source>A and B tied</source>
        <extracomment>The third choice of the swept input: both inputs tied together, about 150 px.</extracomment>
        <translation>A e B unidas</translation>
    </message>
    <message>
        <source>Input step</source>
        <extracomment>The choice of the step the step-response plot shows, 12 px, about 150 px.</extracomment>
        <translation>Degrau de entrada</translation>
    </message>
    <message>
        <source>rising, 0 → 5 V</source>
        <extracomment>The swept input steps from 0 to 5 V (about 150 px).</extracomment>
        <translation>subida, 0 → 5 V</translation>
    </message>
    <message>
        <source>falling, 5 → 0 V</source>
        <extracomment>The swept input steps from 5 to 0 V (about 150 px).</extracomment>
        <translation>descida, 5 → 0 V</translation>
    </message>
    <message>
        <source>Schematic at these inputs</source>
        <extracomment>What a screen reader calls the lab&apos;s schematic; its description says each node&apos;s voltage.</extracomment>
        <translation>Esquema com estas entradas</translation>
    </message>
    <message>
        <source>Transfer curve and supply current</source>
        <extracomment>What a screen reader calls the transfer plot.</extracomment>
        <translation>Curva de transferência e corrente da fonte</translation>
    </message>
    <message>
        <source>Step response</source>
        <extracomment>What a screen reader calls the step-response plot.</extracomment>
        <translation>Resposta ao degrau</translation>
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
        <translation>Laboratório (L)</translation>
    </message>
    <message>
        <source>The key L in a gate window, or Gate &gt; Lab, opens the lab: sliders for the inputs, R₁ and C_L, the voltages between the rails, the transfer curve and the step response. Its model: the square law, β = 2.5 mA/V², |V_T| = 1 V, λ = 0.</source>
        <extracomment>A paragraph of the About box, after the why view&apos;s (the box is at most about 500 px wide; it wraps): how to open the lab and its model. Keep &quot;L&quot;, β, V_T, λ and the units.</extracomment>
        <translation>A tecla L em uma janela de porta, ou Porta &gt; Laboratório, abre o laboratório: controles deslizantes para as entradas, R₁ e C_L, as tensões entre 0 e 5&#xa0;V, a curva de transferência e a resposta ao degrau. Seu modelo: lei quadrática, β&#xa0;=&#xa0;2,5&#xa0;mA/V², |V_T|&#xa0;=&#xa0;1&#xa0;V, λ&#xa0;=&#xa0;0.</translation>
    </message>
</context>
<context>
    <name>TPictureKeys</name>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the list of the save dialog (Ctrl+S in a gate window). Keep &quot;(*.png)&quot; as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the save dialog that Ctrl+S opens in a gate window, and of the message when saving fails.</extracomment>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the system&apos;s language.</extracomment>
        <translation>Não foi possível salvar a imagem como %1: %2</translation>
    </message>
</context>
<context>
    <name>TStartupFailure</name>
    <message>
        <source>no screen to show a window on</source>
        <extracomment>Why the program cannot start, where Qt gave no reason: after &quot;quorvel: cannot open a display: &quot; on a terminal line.</extracomment>
        <translation>nenhuma tela onde mostrar uma janela</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the window system was looked for, in parentheses at the end of the line that the program cannot start: %1 is a variable of the environment (DISPLAY, WAYLAND_DISPLAY).</extracomment>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The line on the terminal when no window can be shown and Qt named no platform, after &quot;quorvel: &quot;: %1 is Qt&apos;s reason, in English.</extracomment>
        <translation>não é possível abrir uma tela: %1</translation>
    </message>
    <message>
        <source>cannot open a display on the &quot;%1&quot; platform: %2</source>
        <extracomment>The line on the terminal when no window can be shown, after &quot;quorvel: &quot;: %1 is Qt&apos;s platform (xcb, wayland ...), %2 Qt&apos;s reason, in English.</extracomment>
        <translation>não é possível abrir uma tela na plataforma “%1”: %2</translation>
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
        <translation>%1 (canal N): porta em %2, fonte flutuante: %3</translation>
    </message>
    <message>
        <source>%1 (P channel): gate at %2, source floating: %3</source>
        <extracomment>As the text for an N-channel MOSFET whose source floats, for a P-channel one.</extracomment>
        <translation>%1 (canal P): porta em %2, fonte flutuante: %3</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A transistor that conducts, in the side panel&apos;s explanation.</extracomment>
        <translation>conduz</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A transistor that does not conduct, in the side panel&apos;s explanation.</extracomment>
        <translation>em corte</translation>
    </message>
    <message>
        <source>%1 (N channel): V_GS = %2 ≥ %3: on</source>
        <translation>%1 (canal N): V_GS&#xa0;=&#xa0;%2 ≥ %3: conduz</translation>
    </message>
    <message>
        <source>%1 (N channel): V_GS = %2 &lt; %3: off</source>
        <translation>%1 (canal N): V_GS&#xa0;=&#xa0;%2 &lt; %3: em corte</translation>
    </message>
    <message>
        <source>%1 (P channel): V_SG = %2 ≥ %3: on</source>
        <translation>%1 (canal P): V_SG&#xa0;=&#xa0;%2 ≥ %3: conduz</translation>
    </message>
    <message>
        <source>%1 (P channel): V_SG = %2 &lt; %3: off</source>
        <translation>%1 (canal P): V_SG&#xa0;=&#xa0;%2 &lt; %3: em corte</translation>
    </message>
    <message>
        <source>switch %1 is closed: %1 = %2</source>
        <translation>chave %1 fechada: %1&#xa0;=&#xa0;%2</translation>
    </message>
    <message>
        <source>switch %1 is open: %1 = %2</source>
        <translation>chave %1 aberta: %1&#xa0;=&#xa0;%2</translation>
    </message>
    <message>
        <source>floating</source>
        <extracomment>A node that no conducting path joins to a rail or an input; beside the node on the schematic (12 px, about 80 px of room) and in the explanation.</extracomment>
        <translation>flutuante</translation>
    </message>
    <message>
        <source>%1 (weak)</source>
        <extracomment>A level a MOSFET passes badly, short of the rail: %1 is the voltage (&quot;4.00 V&quot;). Beside the node on the schematic, 12 px, about 90 px of room.</extracomment>
        <translation>%1 (fraco)</translation>
    </message>
    <message>
        <source>pull-up: conducts</source>
        <extracomment>On the schematic, beside the frame round the pull-up network (12 px, about 150 px of room): it joins +5V to the output.</extracomment>
        <translation>pull-up: conduz</translation>
    </message>
    <message>
        <source>pull-up: open</source>
        <extracomment>As &quot;pull-up: conducts&quot;, for a network that does not.</extracomment>
        <translation>pull-up: aberta</translation>
    </message>
    <message>
        <source>pull-down: conducts</source>
        <extracomment>On the schematic, beside the frame round the pull-down network (12 px, about 150 px of room): it joins the output to 0V.</extracomment>
        <translation>pull-down: conduz</translation>
    </message>
    <message>
        <source>pull-down: open</source>
        <extracomment>As &quot;pull-down: conducts&quot;, for a network that does not.</extracomment>
        <translation>pull-down: aberta</translation>
    </message>
    <message>
        <source>Conventional current from +5V to 0V: %1</source>
        <extracomment>The side panel&apos;s line on the current (bold, 13 px, at least 270 px, it wraps): %1 its value (&quot;0.490 mA&quot;). Conventional current: from + to −, as the arrows show it.</extracomment>
        <translation>Corrente convencional de +5V a 0V: %1</translation>
    </message>
    <message>
        <source>No current: no path from +5V to 0V</source>
        <extracomment>The side panel&apos;s line on the current when none flows (bold, 13 px, wraps).</extracomment>
        <translation>Sem corrente: não há caminho de +5V a 0V</translation>
    </message>
    <message>
        <source>Power from the supply: %1</source>
        <extracomment>The side panel&apos;s line on the power the +5V supply delivers: %1 &quot;2.45 mW&quot; or &quot;0 W&quot;.</extracomment>
        <translation>Potência fornecida pela fonte de alimentação: %1</translation>
    </message>
    <message>
        <source>Pull-up network (%1): conducts</source>
        <translation>Rede pull-up (%1): conduz</translation>
    </message>
    <message>
        <source>Pull-down network (%1): conducts</source>
        <translation>Rede pull-down (%1): conduz</translation>
    </message>
    <message>
        <source>Conventional current flows from +5V through %1 to 0V: %2</source>
        <extracomment>A step of the explanation: %1 the elements the current passes (&quot;R₁, M₁, M₂&quot;), %2 its value (&quot;0.490 mA&quot;). Conventional current: from + to −.</extracomment>
        <translation>A corrente convencional vai de +5V por %1 até 0V: %2</translation>
    </message>
    <message>
        <source>Out is floating: its level is not defined</source>
        <extracomment>A step of the explanation: nothing holds the output. &quot;Out&quot; as the schematic names it.</extracomment>
        <translation>S está flutuante: seu nível não é definido</translation>
    </message>
    <message>
        <source>Out = %1: high</source>
        <translation>S&#xa0;=&#xa0;%1: alto</translation>
    </message>
    <message>
        <source>Out = %1: low</source>
        <translation>S&#xa0;=&#xa0;%1: baixo</translation>
    </message>
    <message>
        <source>The output lamp is lit.</source>
        <extracomment>The last step of the explanation.</extracomment>
        <translation>A lâmpada de saída está acesa.</translation>
    </message>
    <message>
        <source>The output lamp is dark.</source>
        <translation>A lâmpada de saída está apagada.</translation>
    </message>
    <message>
        <source>Only the pull-up network conducts: the output is high.</source>
        <extracomment>The four cases of the two networks, in the legend (12 px, at least 270 px, it wraps) and as a step of the explanation. First: only the pull-up conducts.</extracomment>
        <translation>Só a rede pull-up conduz: a saída está em nível alto.</translation>
    </message>
    <message>
        <source>Only the pull-down network conducts: the output is low.</source>
        <extracomment>Second case: only the pull-down network conducts.</extracomment>
        <translation>Só a rede pull-down conduz: a saída está em nível baixo.</translation>
    </message>
    <message>
        <source>Both networks conduct: current flows and the output is a voltage divider.</source>
        <extracomment>Third case: both conduct; the output voltage is that of a voltage divider.</extracomment>
        <translation>As duas redes conduzem: circula corrente e a saída é um divisor de tensão.</translation>
    </message>
    <message>
        <source>Neither network conducts: the output floats.</source>
        <extracomment>Fourth case: neither conducts.</extracomment>
        <translation>Nenhuma rede conduz: a saída fica flutuante.</translation>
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
        <translation>baixo</translation>
    </message>
    <message>
        <source>weak: lighter</source>
        <extracomment>Legend: a weak level, drawn in a lighter colour.</extracomment>
        <translation>fraco: mais claro</translation>
    </message>
    <message>
        <source>floating: grey, dashed</source>
        <extracomment>Legend: a floating node, drawn grey and dashed.</extracomment>
        <translation>flutuante: cinza, tracejado</translation>
    </message>
    <message>
        <source>conventional current</source>
        <extracomment>Legend: the arrows show conventional current (from + to −).</extracomment>
        <translation>corrente convencional</translation>
    </message>
    <message>
        <source>network conducts</source>
        <extracomment>Legend: a network framed solid green conducts.</extracomment>
        <translation>rede conduz</translation>
    </message>
    <message>
        <source>network open</source>
        <extracomment>Legend: a network framed dashed grey is open.</extracomment>
        <translation>rede aberta</translation>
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
        <translation>só pull-up → alto</translation>
    </message>
    <message>
        <source>pull-down only → low</source>
        <extracomment>Second case in the legend column: only the pull-down network conducts.</extracomment>
        <translation>só pull-down → baixo</translation>
    </message>
    <message>
        <source>both → current flows, Out is a divider</source>
        <extracomment>Third case in the legend column: both conduct; current flows and the output is a voltage divider.</extracomment>
        <translation>ambas → há corrente, S é um divisor</translation>
    </message>
    <message>
        <source>neither → Out floats</source>
        <extracomment>Fourth case in the legend column: neither conducts.</extracomment>
        <translation>nenhuma → S flutuante</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>What assistive technology calls the panel beside the schematic.</extracomment>
        <translation>Por quê</translation>
    </message>
    <message>
        <source>Why the output floats</source>
        <translation>Por que a saída está flutuante</translation>
    </message>
    <message>
        <source>Why the output is high</source>
        <translation>Por que a saída está em nível alto</translation>
    </message>
    <message>
        <source>Why the output is low</source>
        <translation>Por que a saída está em nível baixo</translation>
    </message>
    <message>
        <source>Show why (V)</source>
        <extracomment>Checkable item of the selector&apos;s Gate menu (15 px): shows in every gate window the voltages, the current and why the output is what it is. The key V in a gate window does the same.</extracomment>
        <translation>Mostrar o porquê (V)</translation>
    </message>
    <message>
        <source>The key V in a gate window, or Gate &gt; Show why, shows every wire&apos;s voltage, the current and why the output is what it is. Its model: +5V supply, R₁ = 10 kΩ, each conducting MOSFET 100 Ω, |V_T| = 1 V; gates and lamps draw no current.</source>
        <extracomment>A paragraph of the About box, after the version (the box is at most about 500 px wide; it wraps): the view, how to turn it on, and its model. Keep &quot;V&quot;, R₁, V_T and the units.</extracomment>
        <translation>A tecla V numa janela de porta, ou Porta &gt; Mostrar o porquê, mostra a tensão de cada fio, a corrente e por que a saída é o que é. Modelo: fonte de +5V, R₁&#xa0;=&#xa0;10&#xa0;kΩ, cada MOSFET conduzindo 100&#xa0;Ω, |V_T|⁠&#xa0;=&#xa0;1&#xa0;V; as portas dos MOSFETs e as lâmpadas não consomem corrente.</translation>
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
        <translation>%1 (canal N): porta em %2, não fica V_T acima de nenhum terminal: em corte</translation>
    </message>
    <message>
        <source>%1 (P channel): gate at %2, not |V_T| below either terminal: off</source>
        <translation>%1 (canal P): porta em %2, não fica |⁠V_T|⁠ abaixo de nenhum terminal: em corte</translation>
    </message>
    <message>
        <source>%1 (N channel): switched on by its gate at %2: on</source>
        <extracomment>Why an N-channel MOSFET on its threshold reads &quot;on&quot;: %1 its name (M₁), %2 its gate&apos;s voltage (&quot;5.00 V&quot;). &quot;on&quot; as the window&apos;s label shows it. Side panel (at least 270 px, it wraps) and the transistor&apos;s tooltip.</extracomment>
        <translation>%1 (canal N): ligado pela porta em %2: conduz</translation>
    </message>
    <message>
        <source>%1 (P channel): switched on by its gate at %2: on</source>
        <translation>%1 (canal P): ligado pela porta em %2: conduz</translation>
    </message>
    <message>
        <source>%1 passes a high only up to V_G − V_T = %2: there V_GS has fallen to V_T and it stops conducting, so the level is weak</source>
        <translation>%1 passa um nível alto só até V_G − V_T&#xa0;=&#xa0;%2: ali V_GS caiu para V_T e ele deixa de conduzir, então o nível é fraco</translation>
    </message>
    <message>
        <source>%1 passes a low only down to V_G + |V_T| = %2: there V_SG has fallen to |V_T| and it stops conducting, so the level is weak</source>
        <translation>%1 passa um nível baixo só até V_G + |⁠V_T|⁠&#xa0;=&#xa0;%2: ali V_SG caiu para |⁠V_T|⁠ e ele deixa de conduzir, então o nível é fraco</translation>
    </message>
    <message>
        <source>Out = %1 × %2 / %3 = %4: low, since R₁ ≫ the transistors&apos; %2</source>
        <extracomment>A step of the explanation for a gate with a pull-up resistor whose output is low: the voltage divider. %1 the supply (&quot;5 V&quot;), %2 the resistance of the conducting transistors (&quot;200 Ω&quot;), %3 that and R₁ together (&quot;10.2 kΩ&quot;), %4 the output&apos;s voltage (&quot;98.0 mV&quot;). &quot;Out&quot; as the schematic names it; keep R₁ and ≫ (much greater than). Side panel, wraps.</extracomment>
        <translation>S&#xa0;=&#xa0;%1 × %2 / %3&#xa0;=&#xa0;%4: baixo, pois R₁ ≫ os %2 dos transistores</translation>
    </message>
    <message>
        <source>Pull-up network (%1): open, %2 off</source>
        <translation>Rede pull-up (%1): aberta, %2 em corte</translation>
    </message>
    <message>
        <source>Pull-down network (%1): open, %2 off</source>
        <translation>Rede pull-down (%1): aberta, %2 em corte</translation>
    </message>
    <message>
        <source>Model: +5V supply, each conducting MOSFET %1, |V_T| = %2 for N and P channel; an open switch leaves its input at 0 V; gates and lamps draw no current.</source>
        <extracomment>The model behind the numbers of a CMOS gate, at the foot of the side panel (12 px, at least 270 px, it wraps): %1 a conducting MOSFET&apos;s resistance (&quot;100 Ω&quot;), %2 the threshold (&quot;1 V&quot;). Keep V_T; an open switch&apos;s input is taken as 0 V.</extracomment>
        <translation>Modelo: fonte de +5V, cada MOSFET conduzindo %1, |⁠V_T|⁠&#xa0;=&#xa0;%2 para canal N e P; uma chave aberta deixa sua entrada em 0&#xa0;V; as portas dos MOSFETs e as lâmpadas não consomem corrente.</translation>
    </message>
    <message>
        <source>Model: +5V supply, R₁ = %1, each conducting MOSFET %2, |V_T| = %3 for N and P channel; an open switch leaves its input at 0 V; gates and lamps draw no current.</source>
        <extracomment>As the model of a CMOS gate, for a gate with a pull-up resistor: %1 R₁&apos;s resistance (&quot;10 kΩ&quot;), %2 a conducting MOSFET&apos;s (&quot;100 Ω&quot;), %3 the threshold (&quot;1 V&quot;).</extracomment>
        <translation>Modelo: fonte de +5V, R₁&#xa0;=&#xa0;%1, cada MOSFET conduzindo %2, |⁠V_T|⁠&#xa0;=&#xa0;%3 para canal N e P; uma chave aberta deixa sua entrada em 0&#xa0;V; as portas dos MOSFETs e as lâmpadas não consomem corrente.</translation>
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
        <translation>fechada</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A switch&apos;s state on a worksheet page, as in &quot;switch B open&quot;.</extracomment>
        <translation>aberta</translation>
    </message>
    <message>
        <source>Switch A %1, switch B %2</source>
        <extracomment>The state of a worksheet page, under its heading, 12 pt on A4 or Letter: %1 and %2 are &quot;closed&quot; or &quot;open&quot;.</extracomment>
        <translation>Chave A %1, chave B %2</translation>
    </message>
    <message>
        <source>%1: answers</source>
        <extracomment>Heading of a worksheet page: %1 is the gate&apos;s title. 14 pt on A4 or Letter, about 60 letters.</extracomment>
        <translation>%1: respostas</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page number at the top right of a worksheet page.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where the student writes their name, at the top right of a worksheet page, followed by a line to write on.</extracomment>
        <translation>Nome:</translation>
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
        <translation>Sobre o “Quorvel”</translation>
    </message>
    <message>
        <source>Basic logic gates circuits:</source>
        <extracomment>First line of the About box.</extracomment>
        <translation>Circuitos básicos de portas lógicas:</translation>
    </message>
    <message>
        <source>MOSFET NAND and NOR gates.</source>
        <extracomment>Second line of the About box, after an empty line comes the version.</extracomment>
        <translation>Portas NAND e NOR com MOSFET.</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <extracomment>Last line of the About box: the version number and the month it was made. %1 is the version (1.0), %2 the month&apos;s name as the calendar of your language names it on its own (September, septiembre, wrzesień), %3 the year (2022).</extracomment>
        <translation>Versão %1, %2 de %3</translation>
    </message>
    <message>
        <source>MOSFET logic gates.</source>
        <extracomment>Bold 20-px heading at the top of the selector, centred in a box of 220 px (it may grow evenly on both sides up to 300 px).</extracomment>
        <translation>Portas lógicas com MOSFET.</translation>
    </message>
    <message>
        <source> MOSFET and resistor NAND gate</source>
        <extracomment>A gate in the selector&apos;s list of radio buttons, 18 px; keep the blank before it. The window is 310 px wide: at most about 28 letters fit after the button.</extracomment>
        <translation> NAND com MOSFET e resistor</translation>
    </message>
    <message>
        <source> MOSFET and resistor NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NOR com MOSFET e resistor</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NAND gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NAND com MOSFET (CMOS)</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> NOR com MOSFET (CMOS)</translation>
    </message>
    <message>
        <source>Gate to be simulated:</source>
        <extracomment>Underlined 17-px label above the list of gates, left in the selector; up to about 270 px (the window is 310 px wide).</extracomment>
        <translation>Porta a simular:</translation>
    </message>
    <message>
        <source>Gate</source>
        <extracomment>Menu on the selector&apos;s menu bar, 15 px; its one item ends the program.</extracomment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Item of the Gate menu: ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu on the selector&apos;s menu bar, beside Gate.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the Help menu: shows the program&apos;s version.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of the selector window.</extracomment>
        <translation>Portas lógicas com MOSFET</translation>
    </message>
</context>
</TS>
