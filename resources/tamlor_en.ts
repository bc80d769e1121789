<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BackgroundLoader</name>
    <message numerus="yes">
        <source>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</source>
        <translation>
            <numerusform>This bitmap is cut short: its header announces %1 byte, but the file holds only %2.</numerusform>
            <numerusform>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n parts</source>
        <translation>
            <numerusform>in %n part</numerusform>
            <numerusform>in %n parts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message numerus="yes">
        <source>the paths of one evaluation would hold %n elements; the limit is %2</source>
        <translation>
            <numerusform>the paths of one evaluation would hold %n element; the limit is %2</numerusform>
            <numerusform>the paths of one evaluation would hold %n elements; the limit is %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>template &quot;%1&quot;: its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</source>
        <translation>
            <numerusform>template &quot;%1&quot;: its %n slot brings the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</numerusform>
            <numerusform>template &quot;%1&quot;: its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the outline flattens to some %n points, more than the %2 a shape may have</source>
        <translation>
            <numerusform>the outline flattens to some %n point, more than the %2 a shape may have</numerusform>
            <numerusform>the outline flattens to some %n points, more than the %2 a shape may have</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the outline has %n edges lying on one another, more than the %2 a shape may have</source>
        <translation>
            <numerusform>the outline has %n edge lying on another, more than the %2 a shape may have</numerusform>
            <numerusform>the outline has %n edges lying on one another, more than the %2 a shape may have</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keyframe of shape %1, but only %n shapes are declared above it; line skipped</source>
        <translation>
            <numerusform>keyframe of shape %1, but only %n shape is declared above it; line skipped</numerusform>
            <numerusform>keyframe of shape %1, but only %n shapes are declared above it; line skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last</source>
        <translation>
            <numerusform>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n number, and the missing ones repeat its last</numerusform>
            <numerusform>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read</source>
        <translation>
            <numerusform>a blank line ends the sequence here: %n line after it, from line %2 to line %3, was not read</numerusform>
            <numerusform>a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more lines had problems; only the first %2 were listed</source>
        <translation>
            <numerusform>%n more line had problems; only the first %2 were listed</numerusform>
            <numerusform>%n more lines had problems; only the first %2 were listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shapes have %n slots together; the limit is %2</source>
        <translation>
            <numerusform>the shapes have %n slot together; the limit is %2</numerusform>
            <numerusform>the shapes have %n slots together; the limit is %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBoxReport</name>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problem:</numerusform>
            <numerusform>%n problems:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (see the details).</source>
        <translation>
            <numerusform>... and %n more (see the details).</numerusform>
            <numerusform>... and %n more (see the details).</numerusform>
        </translation>
    </message>
</context>
</TS>
