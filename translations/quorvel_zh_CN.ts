<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TGateForm</name>
    <message>
        <source>on</source>
        <extracomment>State of a transistor that conducts, beside its symbol in a black box of 17-px monospaced type; screen readers say it after the name (&quot;M1 on&quot;). At most 5 letters (the box stops at a wire): the textbooks&apos; word, or its usual abbreviation.</extracomment>
        <translation>导通</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>State of a transistor that does not conduct, as &quot;on&quot; is shown.</extracomment>
        <translation>截止</translation>
    </message>
    <message>
        <source>%1, or press %2</source>
        <extracomment>What a screen reader adds to a switch: %1 is the hint &quot;Click to open/close the switch&quot;, %2 the key (A or B) that works it.</extracomment>
        <translation>%1，或按 %2 键</translation>
    </message>
    <message>
        <source>Switch %1, %2</source>
        <extracomment>Name of a switch for screen readers: %1 is its input (A or B), %2 its state, &quot;closed&quot; or &quot;open&quot;.</extracomment>
        <translation>开关 %1，%2</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>State of a switch for screen readers: its lever lies on both contacts.</extracomment>
        <translation>闭合</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>State of a switch for screen readers: its lever is lifted.</extracomment>
        <translation>断开</translation>
    </message>
    <message>
        <source>Lamp A</source>
        <extracomment>Screen readers&apos; name of the lamp of input A, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>灯 A</translation>
    </message>
    <message>
        <source>Lamp B</source>
        <extracomment>Screen readers&apos; name of the lamp of input B, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>灯 B</translation>
    </message>
    <message>
        <source>Output lamp</source>
        <extracomment>Screen readers&apos; name of the lamp at the output, followed by &quot;lit&quot; or &quot;dark&quot;.</extracomment>
        <translation>输出灯</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>State of a lamp for screen readers: shining.</extracomment>
        <translation>亮</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>State of a lamp for screen readers: not shining.</extracomment>
        <translation>灭</translation>
    </message>
    <message>
        <source>Click to open/close the switch</source>
        <extracomment>Hint shown while the mouse rests on the lever of a switch; screen readers read it too. One short line.</extracomment>
        <translation>单击以闭合或断开开关</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Heading over the truth table, bold 17 px, centred in a box of 153 px (the width of the table under it).</extracomment>
        <translation>真值表</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of every gate window, as of the first window.</extracomment>
        <translation>MOSFET 逻辑门</translation>
    </message>
    <message>
        <source>MOSFET and resistor NAND gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 356 px wide and may grow to the right only.</extracomment>
        <translation>MOSFET 和电阻构成的与非门</translation>
    </message>
    <message>
        <source>The output of a NAND gate is low only when all of the inputs are high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 791 px (the box holds no second line).</extracomment>
        <translation>只有当所有输入均为高电平时，与非门的输出才为低电平。</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in series require both M1 and M2 to be turned on to pull the output low. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>上拉电阻 R1 使输出默认为高电平。两个串联的 N 沟道 MOSFET 只有在 M1 和 M2 都导通时才能将输出拉低。因此，当输入 A 和 B 均为高电平时，输出电压被拉低；否则为高电平。</translation>
    </message>
    <message>
        <source> off </source>
        <extracomment>State of a transistor when the window is first drawn: not conducting. The same word as &quot;off&quot;, in the same black box; keep the blank before and after a word of up to 3 letters, drop them for a longer one.</extracomment>
        <translation>截止</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The output of the gate, 18 px, at the right end of the wire from the output lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the letter the textbooks give the output (S, U, Y ...).</extracomment>
        <translation>输出</translation>
    </message>
    <message>
        <source>MOSFET (CMOS) NAND gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 312 px wide and may grow to the right only.</extracomment>
        <translation>MOSFET（CMOS）与非门</translation>
    </message>
    <message>
        <source>When input A or input B is low, one at least of the two P-channel MOSFETs in parallel M3 and M4 is turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and M2. Thus, when both inputs A and B are high, the output voltage is pulled low; else it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>当输入 A 或输入 B 为低电平时，两个并联的 P 沟道 MOSFET M3 和 M4 中至少有一个导通，输出电压被拉高。否则，输出电压经 N 沟道 MOSFET M1 和 M2 被拉低。因此，当输入 A 和 B 均为高电平时，输出电压被拉低；否则为高电平。</translation>
    </message>
    <message>
        <source> on </source>
        <extracomment>State of a transistor when the window is first drawn: conducting. The same word as &quot;on&quot;, in the same black box; keep the blank before and after a word of up to 3 letters, drop them for a longer one.</extracomment>
        <translation>导通</translation>
    </message>
    <message>
        <source>MOSFET and resistor NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 355 px wide and may grow to the right only.</extracomment>
        <translation>MOSFET 和电阻构成的或非门</translation>
    </message>
    <message>
        <source>The output of an NOR gate is low when any input is high.</source>
        <extracomment>What the gate does: 15-px text under the title, ONE line of at most 863 px (the box holds no second line).</extracomment>
        <translation>只要有一个输入为高电平，或非门的输出就为低电平。</translation>
    </message>
    <message>
        <source>The pull-up resistor R1 makes the output high by default. The two N-channel MOSFETs in parallel pull the output low for either M1 or M2 being turned on . Thus, when either input A or B is high, the output voltage is pulled low; when the two inputs are low, it is high.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>上拉电阻 R1 使输出默认为高电平。两个并联的 N 沟道 MOSFET 中只要 M1 或 M2 导通，就会将输出拉低。因此，当输入 A 或 B 为高电平时，输出电压被拉低；当两个输入均为低电平时，输出为高电平。</translation>
    </message>
    <message>
        <source>MOSFET (CMOS) NOR gate.</source>
        <extracomment>Title of the window, bold 20 px, left at the top; it names the window for screen readers too (without the full stop). Its box is 295 px wide and may grow to the right only.</extracomment>
        <translation>MOSFET（CMOS）或非门</translation>
    </message>
    <message>
        <source>When both input A and input B are low, the two P-channel MOSFETs in series M3 and M4 are turned on and the output voltage is pulled high. Otherwise, it is pulled low via the N-channel MOSFETs M1 and/or M2. Thus, when the two inputs A and B are low, the output voltage is pulled high; else it is low.</source>
        <extracomment>How the transistors make the gate work: 15-px text under the line above, at most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ... as they are: their digits are shown as subscripts.</extracomment>
        <translation>当输入 A 和输入 B 均为低电平时，两个串联的 P 沟道 MOSFET M3 和 M4 都导通，输出电压被拉高。否则，输出电压经 N 沟道 MOSFET M1 和/或 M2 被拉低。因此，当输入 A 和 B 均为低电平时，输出电压被拉高；否则为低电平。</translation>
    </message>
    <message>
        <source>  Out</source>
        <extracomment>Title of the output column of the truth table, bold 15 px, in a column 53 px wide; the two blanks before it place it: keep them. The same word as the label &quot;Out&quot; in the schematic.</extracomment>
        <translation>  输出</translation>
    </message>
</context>
<context>
    <name>TPictureKeys</name>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the list of the save dialog (Ctrl+S in a gate window). Keep &quot;(*.png)&quot; as it is: the dialog reads the pattern from it.</extracomment>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the save dialog that Ctrl+S opens in a gate window, and of the message when saving fails.</extracomment>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the system&apos;s language.</extracomment>
        <translation>无法将图片保存为 %1：%2</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Title bar of the About box; keep the program&apos;s name as it is.</extracomment>
        <translation>关于“Quorvel”</translation>
    </message>
    <message>
        <source>Basic logic gates circuits:</source>
        <extracomment>First line of the About box.</extracomment>
        <translation>基本逻辑门电路：</translation>
    </message>
    <message>
        <source>MOSFET NAND and NOR gates.</source>
        <extracomment>Second line of the About box, after an empty line comes the version.</extracomment>
        <translation>MOSFET 与非门和或非门。</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <extracomment>Last line of the About box: the version number and the month it was made. %1 is the version (1.0), %2 the month&apos;s name as the calendar of your language names it on its own (September, septiembre, wrzesień), %3 the year (2022).</extracomment>
        <translation>版本 %1，%3 年%2</translation>
    </message>
    <message>
        <source>MOSFET logic gates.</source>
        <extracomment>Bold 20-px heading at the top of the selector, centred in a box of 220 px (it may grow evenly on both sides up to 300 px).</extracomment>
        <translation>MOSFET 逻辑门</translation>
    </message>
    <message>
        <source> MOSFET and resistor NAND gate</source>
        <extracomment>A gate in the selector&apos;s list of radio buttons, 18 px; keep the blank before it. The window is 310 px wide: at most about 28 letters fit after the button.</extracomment>
        <translation> MOSFET 和电阻构成的与非门</translation>
    </message>
    <message>
        <source> MOSFET and resistor NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> MOSFET 和电阻构成的或非门</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NAND gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> MOSFET（CMOS）与非门</translation>
    </message>
    <message>
        <source> MOSFET (CMOS) NOR gate</source>
        <extracomment>A gate in the selector&apos;s list, as the first one (keep the leading blank).</extracomment>
        <translation> MOSFET（CMOS）或非门</translation>
    </message>
    <message>
        <source>Gate to be simulated:</source>
        <extracomment>Underlined 17-px label above the list of gates, left in the selector; up to about 270 px (the window is 310 px wide).</extracomment>
        <translation>要仿真的门电路：</translation>
    </message>
    <message>
        <source>Gate</source>
        <extracomment>Menu on the selector&apos;s menu bar, 15 px; its one item ends the program.</extracomment>
        <translation>门电路</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Item of the Gate menu: ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu on the selector&apos;s menu bar, beside Gate.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the Help menu: shows the program&apos;s version.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>MOSFET logic gates</source>
        <extracomment>Title bar of the selector window.</extracomment>
        <translation>MOSFET 逻辑门</translation>
    </message>
</context>
</TS>
