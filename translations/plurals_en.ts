<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English says "1 reading" and "2 readings": the plural forms of the
     texts that count, for the program's own language. -->
<TS version="2.1" language="en_US">
<context>
    <name>ChartWindow</name>
    <message numerus="yes">
        <source>Weight chart of %1: %n readings shown, from %2 to %3.</source>
        <translation>
            <numerusform>Weight chart of %1: %n reading shown, from %2 to %3.</numerusform>
            <numerusform>Weight chart of %1: %n readings shown, from %2 to %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) above</source>
        <translation>
            <numerusform>%n doubtful reading above</numerusform>
            <numerusform>%n doubtful readings above</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) below</source>
        <translation>
            <numerusform>%n doubtful reading below</numerusform>
            <numerusform>%n doubtful readings below</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenMember</name>
    <message numerus="yes">
        <source>before importing %n readings from %1</source>
        <translation>
            <numerusform>before importing %n reading from %1</numerusform>
            <numerusform>before importing %n readings from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>before moving %n readings from %1 to %2</source>
        <translation>
            <numerusform>before moving %n reading from %1 to %2</numerusform>
            <numerusform>before moving %n readings from %1 to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message numerus="yes">
        <source>Try again in %n seconds.</source>
        <translation>
            <numerusform>Try again in %n second.</numerusform>
            <numerusform>Try again in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message numerus="yes">
        <source>%1 (%n readings)</source>
        <translation>
            <numerusform>%1 (%n reading)</numerusform>
            <numerusform>%1 (%n readings)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message numerus="yes">
        <source>%n readings will be added, each in its place by date.</source>
        <translation>
            <numerusform>%n reading will be added, in its place by date.</numerusform>
            <numerusform>%n readings will be added, each in its place by date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings are in the log already (the same day and weight) and are left out.</source>
        <translation>
            <numerusform>%n reading is in the log already (the same day and weight) and is left out.</numerusform>
            <numerusform>%n readings are in the log already (the same day and weight) and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings repeat an earlier one of the file and are left out.</source>
        <translation>
            <numerusform>%n reading repeats an earlier one of the file and is left out.</numerusform>
            <numerusform>%n readings repeat an earlier one of the file and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings are not plausible weights in this unit and are left out.</source>
        <translation>
            <numerusform>%n reading is not a plausible weight in this unit and is left out.</numerusform>
            <numerusform>%n readings are not plausible weights in this unit and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Readings</source>
        <translation>
            <numerusform>Add %n Reading</numerusform>
            <numerusform>Add %n Readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will not be imported:</source>
        <translation>
            <numerusform>%n line will not be imported:</numerusform>
            <numerusform>%n lines will not be imported:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message numerus="yes">
        <source>%1: %n readings now, %2 after restoring.</source>
        <translation>
            <numerusform>%1: %n reading now, %2 after restoring.</numerusform>
            <numerusform>%1: %n readings now, %2 after restoring.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful, left out of the figures</source>
        <translation>
            <numerusform>%n doubtful, left out of the figures</numerusform>
            <numerusform>%n doubtful, left out of the figures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from %2.</source>
        <translation>
            <numerusform>%1&apos;s log: %n reading from %2.</numerusform>
            <numerusform>%1&apos;s log: %n readings from %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from this computer.</source>
        <translation>
            <numerusform>%1&apos;s log: %n reading from this computer.</numerusform>
            <numerusform>%1&apos;s log: %n readings from this computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed as on %2.</source>
        <translation>
            <numerusform>%1&apos;s log: %n reading changed as on %2.</numerusform>
            <numerusform>%1&apos;s log: %n readings changed as on %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings deleted on one computer are deleted.</source>
        <translation>
            <numerusform>%1&apos;s log: %n reading deleted on one computer is deleted.</numerusform>
            <numerusform>%1&apos;s log: %n readings deleted on one computer are deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed differently on both computers are kept in both versions.</source>
        <translation>
            <numerusform>%1&apos;s log: %n reading changed differently on both computers is kept in both versions.</numerusform>
            <numerusform>%1&apos;s log: %n readings changed differently on both computers are kept in both versions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values from %2.</source>
        <translation>
            <numerusform>%1: %n value from %2.</numerusform>
            <numerusform>%1: %n values from %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values changed differently on both computers keep this computer&apos;s.</source>
        <translation>
            <numerusform>%1: %n value changed differently on both computers keeps this computer&apos;s.</numerusform>
            <numerusform>%1: %n values changed differently on both computers keep this computer&apos;s.</numerusform>
        </translation>
    </message>
</context>
</TS>
