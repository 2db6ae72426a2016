<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Developed by
The Tarn team

Sr. Beta Tester
Our families</source>
        <translation>Entwickelt von
The Tarn team

Chef-Betatester
Unsere Familien</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>A change to the members</source>
        <translation>Eine Änderung an den Mitgliedern</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Height, centimetres</source>
        <translation>Größe, Zentimeter</translation>
    </message>
    <message>
        <source>Height, inches</source>
        <translation>Größe, Zoll</translation>
    </message>
    <message>
        <source>Lbs.</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight goal, pounds</source>
        <translation>Zielgewicht, Pfund</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Weight goal, kilograms</source>
        <translation>Zielgewicht, Kilogramm</translation>
    </message>
    <message>
        <source>St lb</source>
        <translation>St lb</translation>
    </message>
    <message>
        <source>Weight goal, stones and pounds</source>
        <translation>Zielgewicht, Stone und Pfund</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>First, click on a member row!</source>
        <translation>Klicken Sie zuerst auf eine Mitgliederzeile!</translation>
    </message>
    <message>
        <source>The name %1 cannot be used for a log file, so this member cannot be opened.  Please create the member again with a name of letters, spaces and hyphens.</source>
        <translation>Der Name %1 kann nicht für eine Protokolldatei verwendet werden, daher kann dieses Mitglied nicht geöffnet werden.  Bitte legen Sie das Mitglied mit einem Namen aus Buchstaben, Leerzeichen und Bindestrichen neu an.</translation>
    </message>
    <message>
        <source>Enter member&apos;s password</source>
        <translation>Passwort des Mitglieds eingeben</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Type current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>Do you really want to remove member %1?</source>
        <translation>Möchten Sie das Mitglied %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Retype new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>That member&apos;s account was changed or removed meanwhile, so nothing was saved.  Please try again.</source>
        <translation>Das Konto dieses Mitglieds wurde inzwischen geändert oder entfernt, daher wurde nichts gespeichert.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>        First Name</source>
        <translation>        Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschl.</translation>
    </message>
    <message>
        <source>  FT        IN</source>
        <translation>  Fuß      Zoll</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Mitgliedsdaten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>If you are a member, click on your name and then click on the &quot;Member Data&quot; button.  If you want to be a member, click on the &quot;New&quot; button, fill out the  fields and click on the &quot;OK&quot; button.</source>
        <translation>Wenn Sie Mitglied sind, klicken Sie auf Ihren Namen und dann auf die Schaltfläche „Mitgliedsdaten“.  Wenn Sie Mitglied werden möchten, klicken Sie auf „Neu“, füllen Sie die Felder aus und klicken Sie auf „OK“.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschl.:</translation>
    </message>
    <message>
        <source>Sex, %1</source>
        <translation>Geschlecht, %1</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Height, feet</source>
        <translation>Größe, Fuß</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jugendl.</translation>
    </message>
    <message>
        <source>1-5 letters</source>
        <translation>1-5 Buchst.</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Birthday, YYYY-MM-DD</source>
        <translation>Geburtstag, JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>ages 2 to 20</source>
        <translation>Alter 2 bis 20</translation>
    </message>
    <message>
        <source>Youth, ages 2 to 20</source>
        <translation>Jugendlich, Alter 2 bis 20</translation>
    </message>
    <message>
        <source>Wt Goal:</source>
        <translation>Zielgew.:</translation>
    </message>
    <message>
        <source>Password, 1 to 5 letters</source>
        <translation>Passwort, 1 bis 5 Buchstaben</translation>
    </message>
    <message>
        <source>1 to 5 lowercase letters</source>
        <translation>1 bis 5 Kleinbuchstaben</translation>
    </message>
    <message>
        <source>New password for %1:</source>
        <translation>Neues Passwort für %1:</translation>
    </message>
    <message>
        <source>A name may hold up to 16 letters, digits, spaces and marks such as - and &apos;.  Emoji cannot be typed here.</source>
        <translation>Ein Name darf bis zu 16 Buchstaben, Ziffern, Leerzeichen und Zeichen wie - und &apos; enthalten.  Emoji können hier nicht eingegeben werden.</translation>
    </message>
    <message>
        <source>Remove %1&apos;s password?</source>
        <translation>Das Passwort von %1 entfernen?</translation>
    </message>
    <message>
        <source>%1 no longer has a password.</source>
        <translation>%1 hat kein Passwort mehr.</translation>
    </message>
    <message>
        <source>%1&apos;s password was changed.</source>
        <translation>Das Passwort von %1 wurde geändert.</translation>
    </message>
    <message>
        <source>%1 now has a password.</source>
        <translation>%1 hat jetzt ein Passwort.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Tarnwell cannot write in the folder %1, so changes cannot be saved.

%2</source>
        <translation>Tarnwell kann im Ordner %1 nicht schreiben, daher können Änderungen nicht gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Tarnwell is already running, but it does not answer.  If none of its windows can be seen, end it and start Tarnwell again.</source>
        <translation>Tarnwell läuft bereits, antwortet aber nicht.  Wenn keines seiner Fenster zu sehen ist, beenden Sie es und starten Sie Tarnwell erneut.</translation>
    </message>
    <message>
        <source>Another program changed %1 since Tarnwell read it.

Keep Tarnwell&apos;s version (the other one is kept in a snapshot), or take the file&apos;s version (Tarnwell&apos;s change is kept in a snapshot)?</source>
        <translation>Ein anderes Programm hat %1 geändert, seit Tarnwell die Datei gelesen hat.

Tarnwells Fassung behalten (die andere wird in einem Schnappschuss aufbewahrt) oder die Fassung der Datei übernehmen (Tarnwells Änderung wird in einem Schnappschuss aufbewahrt)?</translation>
    </message>
    <message>
        <source>Keep Tarnwell&apos;s Version</source>
        <translation>Tarnwells Fassung behalten</translation>
    </message>
    <message>
        <source>Take the File&apos;s Version</source>
        <translation>Fassung der Datei übernehmen</translation>
    </message>
    <message>
        <source>Tarnwell could not keep a snapshot of your data %1.

%2

Do you want to go on without it?</source>
        <translation>Tarnwell konnte keinen Schnappschuss Ihrer Daten anlegen (%1).

%2

Möchten Sie ohne ihn fortfahren?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Messwerte zu einem anderen Mitglied verschieben...</translation>
    </message>
    <message>
        <source>Restore from Snapshot...</source>
        <translation>Aus Schnappschuss wiederherstellen...</translation>
    </message>
    <message>
        <source>Units...</source>
        <translation>Einheiten...</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Show Weight Table for Adults</source>
        <translation>Gewichtstabelle für Erwachsene anzeigen</translation>
    </message>
    <message>
        <source>Show Weight Table for Youths</source>
        <translation>Gewichtstabelle für Jugendliche anzeigen</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Weblinks</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Weblinks anzeigen</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>TW Help</source>
        <translation>TW-Hilfe</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Tarnwell could not put the whole snapshot back.

%1

The data as it was before is in a new snapshot.</source>
        <translation>Tarnwell konnte nicht den ganzen Schnappschuss zurückspielen.

%1

Die Daten, wie sie vorher waren, liegen in einem neuen Schnappschuss.</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>den Schnappschuss vom %1</translation>
    </message>
    <message>
        <source>a snapshot</source>
        <translation>einen Schnappschuss</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1.  The restore has now been finished.</source>
        <translation>Tarnwell wurde beendet, während es %1 wiederherstellte.  Die Wiederherstellung ist jetzt abgeschlossen.</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1, and the restore could not be finished.

%2

Some files may be as the snapshot holds them and others as they were before.  The data as it was before the restore is in the snapshot made just before it.</source>
        <translation>Tarnwell wurde beendet, während es %1 wiederherstellte, und die Wiederherstellung konnte nicht abgeschlossen werden.

%2

Manche Dateien sind vielleicht so, wie der Schnappschuss sie enthält, andere so, wie sie vorher waren.  Die Daten, wie sie vor der Wiederherstellung waren, liegen im Schnappschuss, der unmittelbar davor gemacht wurde.</translation>
    </message>
    <message>
        <source>Units for %1...</source>
        <translation>Einheiten für %1...</translation>
    </message>
    <message>
        <source>Data Folder...</source>
        <translation>Datenordner...</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Tarnwell merged its changes:

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Ein anderer Computer hat den Haushalt geändert, während er von diesem getrennt war.  Tarnwell hat seine Änderungen zusammengeführt:

%1

Die Fassungen des anderen Computers werden in Schnappschüssen aufbewahrt.</translation>
    </message>
    <message>
        <source>Tarnwell could not merge every change another computer made:

%1

The copies stay where they are.</source>
        <translation>Tarnwell konnte nicht jede Änderung eines anderen Computers zusammenführen:

%1

Die Kopien bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Merge its changes?

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Ein anderer Computer hat den Haushalt geändert, während er von diesem getrennt war.  Seine Änderungen zusammenführen?

%1

Die Fassungen des anderen Computers werden in Schnappschüssen aufbewahrt.</translation>
    </message>
    <message>
        <source>%1&apos;s account was changed on this computer and on another one.  Which version should be kept?  The other is kept in a snapshot.</source>
        <translation>Das Konto von %1 wurde auf diesem und auf einem anderen Computer geändert.  Welche Fassung soll bleiben?  Die andere wird in einem Schnappschuss aufbewahrt.</translation>
    </message>
    <message>
        <source>This Computer&apos;s</source>
        <translation>Die dieses Computers</translation>
    </message>
    <message>
        <source>The Other Computer&apos;s</source>
        <translation>Die des anderen Computers</translation>
    </message>
    <message>
        <source>Choose Another Folder...</source>
        <translation>Anderen Ordner wählen...</translation>
    </message>
    <message>
        <source>Use the Preferences Folder</source>
        <translation>Einstellungsordner verwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1.

To share the household with other computers, choose a folder that a sync tool (Syncthing, Nextcloud, Dropbox) keeps.  Window places and snapshots stay on this computer.</source>
        <translation>Die Dateien des Haushalts liegen in %1.

Um den Haushalt mit anderen Computern zu teilen, wählen Sie einen Ordner, den ein Synchronisationsprogramm (Syncthing, Nextcloud, Dropbox) abgleicht.  Fensterpositionen und Schnappschüsse bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>%1 already holds a household, perhaps another computer&apos;s.

Use it: this computer shows that household from now on, and its own stays in %2.

Merge: this computer&apos;s members and readings are added to it (members by name, readings by date), and its own files are removed from %2.</source>
        <translation>%1 enthält schon einen Haushalt, vielleicht den eines anderen Computers.

Verwenden: Dieser Computer zeigt von nun an diesen Haushalt, sein eigener bleibt in %2.

Zusammenführen: Die Mitglieder und Messwerte dieses Computers kommen hinzu (Mitglieder nach Namen, Messwerte nach Datum), und seine eigenen Dateien werden aus %2 entfernt.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Merge This Household into It</source>
        <translation>Diesen Haushalt hineinführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move the household&apos;s files to %1?  Each file is copied and checked before it is removed from %2.</source>
        <translation>Die Dateien des Haushalts nach %1 verschieben?  Jede Datei wird kopiert und geprüft, bevor sie aus %2 entfernt wird.</translation>
    </message>
    <message>
        <source>The household could not be moved to %1.

%2</source>
        <translation>Der Haushalt konnte nicht nach %1 verschoben werden.

%2</translation>
    </message>
    <message>
        <source>This computer&apos;s household was merged into %1:

%2</source>
        <translation>Der Haushalt dieses Computers wurde in %1 hineingeführt:

%2</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1, which cannot be found now: a drive that is not connected, or a folder that was moved or removed.  Changes cannot be saved until it is back, or until another folder is chosen with File &gt; Data Folder...</source>
        <translation>Die Dateien des Haushalts liegen in %1, das jetzt nicht zu finden ist: ein Laufwerk, das nicht angeschlossen ist, oder ein Ordner, der verschoben oder entfernt wurde.  Änderungen können nicht gespeichert werden, bis er wieder da ist oder unter Datei &gt; Datenordner... ein anderer Ordner gewählt wird.</translation>
    </message>
    <message>
        <source>The Weight Chart cannot be shown: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>Das Gewichtsdiagramm kann nicht gezeigt werden: Ein Teil von Tarnwell fehlt oder ist beschädigt (%1).  Installieren Sie Tarnwell erneut.</translation>
    </message>
</context>
<context>
    <name>ChartMath</name>
    <message>
        <source>Too few readings for a projection: it needs three across at least ten days of the last four weeks.</source>
        <translation>Zu wenige Messwerte für eine Prognose: Nötig sind drei über mindestens zehn Tage der letzten vier Wochen.</translation>
    </message>
    <message>
        <source>No weight goal is set.</source>
        <translation>Es ist kein Zielgewicht festgelegt.</translation>
    </message>
    <message>
        <source>The trend is at the goal.</source>
        <translation>Der Trend liegt beim Ziel.</translation>
    </message>
    <message>
        <source>The trend is steady; no goal date can be projected.</source>
        <translation>Der Trend ist gleichbleibend; kein Zieldatum kann vorhergesagt werden.</translation>
    </message>
    <message>
        <source>The trend is not moving toward the goal (%1/week).</source>
        <translation>Der Trend bewegt sich nicht auf das Ziel zu (%1/Woche).</translation>
    </message>
    <message>
        <source>Goal reached around %1 at %2/week</source>
        <translation>Ziel erreicht etwa am %1 bei %2/Woche</translation>
    </message>
    <message>
        <source>No projection: the last reading was on %1.</source>
        <translation>Keine Prognose: Die letzte Messung war am %1.</translation>
    </message>
    <message>
        <source>Goal reached in more than two years at this rate (%1/week).</source>
        <translation>Ziel bei diesem Tempo erst in mehr als zwei Jahren erreicht (%1/Woche).</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Weight Chart</source>
        <translation>Gewichtsdiagramm</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Weekly average</source>
        <translation>Wochenmittel</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight chart</source>
        <translation>Gewichtsdiagramm</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Print Report...</source>
        <translation>Bericht drucken...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV importieren...</translation>
    </message>
    <message>
        <source>Point at a reading to see its date, weight and comment.</source>
        <translation>Zeigen Sie auf einen Messwert, um Datum, Gewicht und Kommentar zu sehen.</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Ideal weight %1</source>
        <translation>Idealgewicht %1</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/Woche</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Der Bericht wird vorbereitet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> weight report.pdf</source>
        <translation> Gewichtsbericht.pdf</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Weight chart of %1: no readings.</source>
        <translation>Gewichtsdiagramm von %1: keine Messwerte.</translation>
    </message>
    <message numerus="yes">
        <source>Weight chart of %1: %n readings shown, from %2 to %3.</source>
        <translation>
            <numerusform>Gewichtsdiagramm von %1: %n Messwert angezeigt, vom %2 bis %3.</numerusform>
            <numerusform>Gewichtsdiagramm von %1: %n Messwerte angezeigt, vom %2 bis %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>First reading: %1. Last reading: %2.</source>
        <translation>Erster Messwert: %1. Letzter Messwert: %2.</translation>
    </message>
    <message>
        <source>Trend: %1 a week.</source>
        <translation>Trend: %1 pro Woche.</translation>
    </message>
    <message>
        <source>Trend: not enough recent readings.</source>
        <translation>Trend: nicht genug neue Messungen.</translation>
    </message>
    <message>
        <source>Left and Right step through the readings, Home and End go to the first and the last.</source>
        <translation>Links und Rechts gehen die Messwerte durch, Pos1 und Ende springen zum ersten und zum letzten.</translation>
    </message>
    <message>
        <source>Weight chart: %1</source>
        <translation>Gewichtsdiagramm: %1</translation>
    </message>
    <message>
        <source>Weight exports (*.csv *.tsv *.txt *.xml *.zip)</source>
        <translation>Gewichtsdaten (*.csv *.tsv *.txt *.xml *.zip)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Ganzes Protokoll</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Print every reading</source>
        <translation>Jede Messung drucken</translation>
    </message>
    <message>
        <source>Without it, a range longer than a year lists the readings of its last twelve months; the monthly summary covers the rest.</source>
        <translation>Ohne diese Wahl listet ein Zeitraum von mehr als einem Jahr die Messungen seiner letzten zwölf Monate; die Monatsübersicht fasst den Rest zusammen.</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>not enough recent readings</source>
        <translation>nicht genug neue Messungen</translation>
    </message>
    <message>
        <source>Doubtful readings</source>
        <translation>Zweifelhafte Messungen</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) above</source>
        <translation>
            <numerusform>%n zweifelhafte Messung darüber</numerusform>
            <numerusform>%n zweifelhafte Messungen darüber</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) below</source>
        <translation>
            <numerusform>%n zweifelhafte Messung darunter</numerusform>
            <numerusform>%n zweifelhafte Messungen darunter</numerusform>
        </translation>
    </message>
    <message>
        <source>doubtful, far from the trend</source>
        <translation>zweifelhaft, weit vom Trend entfernt</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>a spreadsheet</source>
        <translation>eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>The first line must name the columns: a date (date, time or timestamp) and a weight (weight, weight_lb or &quot;Weight (kg)&quot;), and may name a comment (comment or note).</source>
        <translation>Die erste Zeile muss die Spalten benennen: ein Datum (date, time oder timestamp) und ein Gewicht (weight, weight_lb oder &quot;Weight (kg)&quot;), und kann einen Kommentar benennen (comment oder note).</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 Felder statt %2</translation>
    </message>
    <message>
        <source>there is no date</source>
        <translation>es gibt kein Datum</translation>
    </message>
    <message>
        <source>the date cannot be read</source>
        <translation>das Datum ist nicht lesbar</translation>
    </message>
    <message>
        <source>the date is before 1900</source>
        <translation>das Datum liegt vor 1900</translation>
    </message>
    <message>
        <source>the date is after today</source>
        <translation>das Datum liegt nach heute</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>das Gewicht ist nicht lesbar</translation>
    </message>
    <message>
        <source>a guess: in that unit the weights sit near this log&apos;s</source>
        <translation>geschätzt: in dieser Einheit liegen die Gewichte nahe denen des Tagebuchs</translation>
    </message>
    <message>
        <source>a guess: in any other unit the weights would not be plausible</source>
        <translation>geschätzt: in jeder anderen Einheit wären die Gewichte nicht plausibel</translation>
    </message>
    <message>
        <source>a guess: this computer measures in that unit</source>
        <translation>geschätzt: dieser Computer misst in dieser Einheit</translation>
    </message>
    <message>
        <source>The file looks like an Apple Health export, but it cannot be read.</source>
        <translation>Die Datei sieht aus wie ein Export von Apple Health, kann aber nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the file says so</source>
        <translation>so steht es in der Datei</translation>
    </message>
</context>
<context>
    <name>Csv::FileDates</name>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year: the file has dates with a first number above 12.</source>
        <translation>Daten wie 03/04/2026 werden als Tag/Monat/Jahr gelesen: Die Datei enthält Daten mit einer ersten Zahl über 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year: the file has dates with a second number above 12.</source>
        <translation>Daten wie 03/04/2026 werden als Monat/Tag/Jahr gelesen: Die Datei enthält Daten mit einer zweiten Zahl über 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year, as this computer writes dates.</source>
        <translation>Daten wie 03/04/2026 werden als Tag/Monat/Jahr gelesen, wie dieser Computer Daten schreibt.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year, as this computer writes dates.</source>
        <translation>Daten wie 03/04/2026 werden als Monat/Tag/Jahr gelesen, wie dieser Computer Daten schreibt.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2</source>
        <translation>%1 konnte auch nicht in einem Schnappschuss aufbewahrt werden.

%2</translation>
    </message>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2

Discard it all the same?</source>
        <translation>%1 konnte auch nicht in einem Schnappschuss aufbewahrt werden.

%2

Trotzdem verwerfen?</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2

Your data is still in the program; the next change tries to save it again.</source>
        <translation>Tarnwell konnte die Datei %1 nicht speichern.

%2

Ihre Daten sind noch im Programm; die nächste Änderung versucht erneut, sie zu speichern.</translation>
    </message>
    <message>
        <source>Tarnwell could not read the file %1.

%2</source>
        <translation>Tarnwell konnte die Datei %1 nicht lesen.

%2</translation>
    </message>
    <message>
        <source>Tarnwell could not delete the file %1.

%2</source>
        <translation>Tarnwell konnte die Datei %1 nicht löschen.

%2</translation>
    </message>
    <message>
        <source>%1 could not be saved.

Try to save it again, discard it (it is kept in a snapshot first when one can be made), or cancel and keep the window open?</source>
        <translation>%1 konnte nicht gespeichert werden.

Erneut speichern, verwerfen (vorher wird, wenn möglich, ein Schnappschuss angelegt) oder abbrechen und das Fenster offen lassen?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>It could not be read when it was opened (%1), so Tarnwell does not write over it.</source>
        <translation>Sie konnte beim Öffnen nicht gelesen werden (%1), daher überschreibt Tarnwell sie nicht.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2</source>
        <translation>Tarnwell konnte die Datei %1 nicht speichern.

%2</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tarnwell helps you log and track your weight (and other health measures such as exercise, body fat, blood pressure, blood sugar, etc.) and see weight trends for the last two, seven and thirty days (or entries).</source>
        <translation>Tarnwell hilft Ihnen, Ihr Gewicht (und andere Gesundheitswerte wie Bewegung, Körperfett, Blutdruck, Blutzucker usw.) zu protokollieren und zu verfolgen und die Gewichtstrends der letzten zwei, sieben und dreißig Tage (oder Einträge) zu sehen.</translation>
    </message>
    <message>
        <source>When you launch Tarnwell, the Members window is displayed.  If you are a member, click on your name and click on the &quot;Member Data&quot; button.  To access an account, you must enter the password if one was used.  If privacy is not a concern, you can choose not to have a password; just leave the password field blank.  If you use a password, it should be one to five lowercase letters.  To delete an account, click on the name and click on the &quot;Delete&quot; button.  You must know the password (if used) to delete an account, edit an account&apos;s setup information or access the account&apos;s data.</source>
        <translation>Wenn Sie Tarnwell starten, wird das Fenster „Mitglieder“ angezeigt.  Wenn Sie Mitglied sind, klicken Sie auf Ihren Namen und dann auf die Schaltfläche „Mitgliedsdaten“.  Um ein Konto zu öffnen, müssen Sie das Passwort eingeben, falls eines vergeben wurde.  Wenn Ihnen Vertraulichkeit nicht wichtig ist, können Sie auf ein Passwort verzichten; lassen Sie das Passwortfeld einfach leer.  Ein Passwort sollte aus einem bis fünf Kleinbuchstaben bestehen.  Um ein Konto zu löschen, klicken Sie auf den Namen und dann auf die Schaltfläche „Löschen“.  Sie müssen das Passwort (falls vergeben) kennen, um ein Konto zu löschen, seine Angaben zu bearbeiten oder auf seine Daten zuzugreifen.</translation>
    </message>
    <message>
        <source>To create an account, click on the &quot;New&quot; button, enter data in the fields and click on the &quot;OK&quot; button.  If you start to create an account and wish to cancel, leave the &quot;First Name&quot; field blank and click on the &quot;OK&quot; button.  Your height may be entered in feet and inches or just in inches (e.g., 5 feet 11.5 inches, or 71.5 inches).  The Height/Weight Table for Adults is displayed in inches.  (The Age/Weight Table for Youth is displayed in months [two to twenty years].)</source>
        <translation>Um ein Konto anzulegen, klicken Sie auf die Schaltfläche „Neu“, füllen Sie die Felder aus und klicken Sie auf „OK“.  Wenn Sie das Anlegen abbrechen möchten, lassen Sie das Feld „Vorname“ leer und klicken Sie auf „OK“.  Ihre Größe können Sie in Fuß und Zoll oder nur in Zoll eingeben (z. B. 5&#xa0;Fuß 11,5&#xa0;Zoll oder 71,5&#xa0;Zoll).  Die Größen-/Gewichtstabelle für Erwachsene wird in Zoll angezeigt.  (Die Alters-/Gewichtstabelle für Jugendliche wird in Monaten angezeigt [zwei bis zwanzig Jahre].)</translation>
    </message>
    <message>
        <source>In the Member Data window, each row is a separate entry.  Enter a weight and optional comments and click on the &quot;Add Data&quot; button.  The date is entered automatically.  To edit a cell&apos;s data, click on it to select the row, pause, click again to highlight the cell, edit the cell and click on the &quot;Enter&quot; key.  Each row could be a new date; you could also have several rows for a single day and you could have no rows for many days.</source>
        <translation>Im Fenster „Mitgliedsdaten“ ist jede Zeile ein eigener Eintrag.  Geben Sie ein Gewicht und wahlweise einen Kommentar ein und klicken Sie auf die Schaltfläche „Eintragen“.  Das Datum wird automatisch eingetragen.  Um den Inhalt einer Zelle zu bearbeiten, klicken Sie darauf, um die Zeile auszuwählen, warten Sie kurz, klicken Sie erneut, um die Zelle zu markieren, bearbeiten Sie die Zelle und drücken Sie die Eingabetaste.  Jede Zeile kann ein neues Datum haben; Sie können auch mehrere Zeilen für einen Tag und für viele Tage gar keine Zeile haben.</translation>
    </message>
    <message>
        <source>To delete a row, click on the row and then click on the &quot;Delete Row&quot; button.</source>
        <translation>Um eine Zeile zu löschen, klicken Sie auf die Zeile und dann auf die Schaltfläche „Zeile löschen“.</translation>
    </message>
    <message>
        <source>Three color indicators are provided.  The One Row Trend indicator compares the last weight reading with the next-to-last weight reading.  If the last reading is lower than the row before, the indicator is Green and &quot;Down&quot; is displayed.  If the last reading is the same as the row before, the indicator is Yellow and &quot;Stable&quot; is displayed.  If the last reading is higher than the row before, the indicator is Red and &quot;Up&quot; is displayed.  The two other color indicators compare the last reading to an average of the last seven and thirty rows.  If there are insufficient readings to calculate the average, the indicator is gray.</source>
        <translation>Es gibt drei Farbanzeigen.  Die Anzeige „Letzte Zeile“ vergleicht den letzten Messwert mit dem vorletzten.  Ist der letzte Messwert niedriger als der davor, ist die Anzeige grün und zeigt „Sinkt“.  Ist er gleich, ist die Anzeige gelb und zeigt „Stabil“.  Ist er höher, ist die Anzeige rot und zeigt „Steigt“.  Die beiden anderen Farbanzeigen vergleichen den letzten Messwert mit dem Mittel der letzten sieben und dreißig Zeilen.  Gibt es zu wenige Messwerte für das Mittel, ist die Anzeige grau.</translation>
    </message>
    <message>
        <source>The lower slider shows how the last reading compares to the weight goal you entered when you made your account.  The upper slider shows how the last reading compares to your &quot;ideal&quot; weight.  If you are looking at an adult&apos;s data, the Blue line designates Underweight, the Yellow line designates Overweight, and the Red line designates Obese.  The Normal range (no color) is &quot;ideal&quot; weight +/- 10%.  The Overweight range is from &quot;ideal&quot; weight + 10% to &quot;ideal&quot; weight + 36%. The Obese range starts at &quot;ideal&quot; weight + 36%.</source>
        <translation>Der untere Regler zeigt, wie der letzte Messwert zu dem Zielgewicht steht, das Sie beim Anlegen Ihres Kontos eingegeben haben.  Der obere Regler zeigt, wie der letzte Messwert zu Ihrem „Idealgewicht“ steht.  Bei den Daten eines Erwachsenen kennzeichnet die blaue Linie Untergewicht, die gelbe Linie Übergewicht und die rote Linie Adipositas.  Der Normalbereich (ohne Farbe) ist das „Idealgewicht“ +/- 10 %.  Der Bereich Übergewicht reicht vom „Idealgewicht“ + 10 % bis zum „Idealgewicht“ + 36 %. Der Bereich Adipositas beginnt beim „Idealgewicht“ + 36 %.</translation>
    </message>
    <message>
        <source>If you are looking at a youth&apos;s data, ranges are not shown because there is no hard and fast rule.  For youth, it is best to look at age-lbs graphs to determine if a youth is Underweight, Normal, Overweight, or Obese.  For youth, the &quot;ideal&quot; weight shown is the 50th percentile weight for that age.</source>
        <translation>Bei den Daten eines Jugendlichen werden keine Bereiche angezeigt, weil es keine feste Regel gibt.  Für Jugendliche sieht man am besten in Alters-Gewichts-Kurven nach, ob Untergewicht, Normalgewicht, Übergewicht oder Adipositas vorliegt.  Für Jugendliche ist das angezeigte „Idealgewicht“ das Gewicht der 50. Perzentile für das Alter.</translation>
    </message>
    <message>
        <source>The &quot;ideal&quot; weight displayed is derived from two Weight Table windows (one for adults and one for youth), which can be accessed from the menu bar.  Surprisingly, there is no total agreement on what the &quot;ideal&quot; weight should be.  If you click on a member&apos;s name and then open a Weight Table window, the corresponding row is highlighted.  Several links to Internet sites are provided.  If you do not agree with table weights, you can double-click on the &quot;lb&quot; cells and enter new values.  Note: The Height/Weight Table for Adults includes &quot;ideal&quot; weights for heights from 48 inches to 95 inches for adult men and women.  The Age/Weight Table for Youth includes &quot;ideal&quot; weights for youth ages from two to twenty years.  You can revert to the default table weights by clicking on the &quot;Use Default Table&quot; button.</source>
        <translation>Das angezeigte „Idealgewicht“ stammt aus zwei Gewichtstabellen-Fenstern (eines für Erwachsene und eines für Jugendliche), die Sie über die Menüleiste öffnen.  Erstaunlicherweise gibt es keine völlige Einigkeit darüber, was das „Idealgewicht“ sein sollte.  Wenn Sie auf den Namen eines Mitglieds klicken und dann ein Gewichtstabellen-Fenster öffnen, ist die passende Zeile markiert.  Es gibt mehrere Weblinks.  Wenn Sie mit den Gewichten der Tabelle nicht einverstanden sind, können Sie auf die Gewichtszellen doppelklicken und neue Werte eingeben.  Hinweis: Die Größen-/Gewichtstabelle für Erwachsene enthält „Idealgewichte“ für Größen von 48 bis 95&#xa0;Zoll für erwachsene Männer und Frauen.  Die Alters-/Gewichtstabelle für Jugendliche enthält „Idealgewichte“ für Jugendliche von zwei bis zwanzig Jahren.  Mit der Schaltfläche „Standardwerte“ kehren Sie zu den vorgegebenen Gewichten zurück.</translation>
    </message>
    <message>
        <source>You can review status for a row by clicking on the row.  Using the cursor up/down keys is not equivalent to clicking on a row.</source>
        <translation>Sie können den Stand einer Zeile ansehen, indem Sie auf die Zeile klicken.  Die Pfeiltasten nach oben und unten wirken nicht wie ein Klick auf eine Zeile.</translation>
    </message>
    <message>
        <source>When you close Tarnwell, Unit choice, Member accounts, Member data and Weight Tables data are saved automatically.</source>
        <translation>Wenn Sie Tarnwell schließen, werden Einheitenwahl, Mitgliedskonten, Mitgliedsdaten und die Gewichtstabellen automatisch gespeichert.</translation>
    </message>
    <message>
        <source>This Help information may be printed.  Use File &gt; Print Help from the Help menu bar.</source>
        <translation>Diese Hilfe kann gedruckt werden.  Wählen Sie in der Menüleiste der Hilfe Datei &gt; Hilfe drucken.</translation>
    </message>
    <message>
        <source>Tarnwell Help</source>
        <translation>Tarnwell-Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>before restoring the snapshot of %1</source>
        <translation>vor dem Wiederherstellen des Schnappschusses vom %1</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>before merging another computer&apos;s changes</source>
        <translation>vor dem Zusammenführen der Änderungen eines anderen Computers</translation>
    </message>
    <message>
        <source>the version of %1 from %2, merged</source>
        <translation>die Fassung von %1 von %2, zusammengeführt</translation>
    </message>
    <message>
        <source>before using the household in %1</source>
        <translation>vor dem Verwenden des Haushalts in %1</translation>
    </message>
    <message>
        <source>before moving the household to %1</source>
        <translation>vor dem Verschieben des Haushalts nach %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>diesem Computer</translation>
    </message>
    <message>
        <source>The choice of folder could not be kept in %1.</source>
        <translation>Die Wahl des Ordners konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>In the log already</source>
        <translation>Schon im Tagebuch</translation>
    </message>
    <message>
        <source>Repeated in the file</source>
        <translation>In der Datei wiederholt</translation>
    </message>
    <message>
        <source>Not a plausible weight</source>
        <translation>Kein plausibles Gewicht</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as %1.</source>
        <translation>Die Datei ist nicht UTF-8: Sie wurde als %1 gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n readings will be added, each in its place by date.</source>
        <translation>
            <numerusform>%n Messwert wird hinzugefügt, nach Datum an seinem Platz.</numerusform>
            <numerusform>%n Messwerte werden hinzugefügt, jeder nach Datum an seinem Platz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will not be imported:</source>
        <translation>
            <numerusform>%n Zeile wird nicht importiert:</numerusform>
            <numerusform>%n Zeilen werden nicht importiert:</numerusform>
        </translation>
    </message>
    <message>
        <source>  line %1: %2 (%3)</source>
        <translation>  Zeile %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Read as: %1.</source>
        <translation>Gelesen als: %1.</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Weights in the &amp;file:</source>
        <translation>Gewichte in der &amp;Datei:</translation>
    </message>
    <message>
        <source>as you chose</source>
        <translation>wie von Ihnen gewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n readings are in the log already (the same day and weight) and are left out.</source>
        <translation>
            <numerusform>%n Messwert ist schon im Tagebuch (gleicher Tag, gleiches Gewicht) und wird ausgelassen.</numerusform>
            <numerusform>%n Messwerte sind schon im Tagebuch (gleicher Tag, gleiches Gewicht) und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings repeat an earlier one of the file and are left out.</source>
        <translation>
            <numerusform>%n Messwert wiederholt einen früheren der Datei und wird ausgelassen.</numerusform>
            <numerusform>%n Messwerte wiederholen frühere der Datei und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings are not plausible weights in this unit and are left out.</source>
        <translation>
            <numerusform>%n Messwert ist in dieser Einheit kein plausibles Gewicht und wird ausgelassen.</numerusform>
            <numerusform>%n Messwerte sind in dieser Einheit keine plausiblen Gewichte und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Readings</source>
        <translation>
            <numerusform>%n Messwert hinzufügen</numerusform>
            <numerusform>%n Messwerte hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Doubtful: this reading is far from the trend, so it plays no part in the trend or the projection until the next two readings come near it.</source>
        <translation>Zweifelhaft: Diese Messung liegt weit vom Trend entfernt und zählt daher weder für den Trend noch für die Prognose, bis die nächsten zwei Messungen in ihre Nähe kommen.</translation>
    </message>
</context>
<context>
    <name>MemberChecks</name>
    <message>
        <source>Height must be greater than %1 cm and not greater than %2 cm.</source>
        <translation>Die Größe muss über %1&#xa0;cm und darf nicht über %2&#xa0;cm liegen.</translation>
    </message>
    <message>
        <source>Height must be greater than 4 feet and not greater than 7 feet 11 inches.</source>
        <translation>Die Größe muss über 4&#xa0;Fuß und darf nicht über 7&#xa0;Fuß 11&#xa0;Zoll liegen.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than 500 lbs.</source>
        <translation>Das Zielgewicht darf nicht über 500&#xa0;Pfund liegen.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than %1.</source>
        <translation>Das Zielgewicht darf nicht über %1 liegen.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;, &quot;\&quot;, tabs or line breaks.  Please type the name with letters, spaces and hyphens.</source>
        <translation>Ein Name darf kein „/“, „\“, keine Tabulatoren und keine Zeilenumbrüche enthalten.  Bitte geben Sie den Namen mit Buchstaben, Leerzeichen und Bindestrichen ein.</translation>
    </message>
    <message>
        <source>Sorry, that name has already been taken.  Try another name.</source>
        <translation>Dieser Name ist leider schon vergeben.  Versuchen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format.</source>
        <translation>Der Geburtstag muss das Format JJJJ-MM-TT haben.</translation>
    </message>
    <message>
        <source>The birthday you entered is in the future.  Try again!</source>
        <translation>Der eingegebene Geburtstag liegt in der Zukunft.  Versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Youths must be at least 24 months old and not more than 20 years old.</source>
        <translation>Jugendliche müssen mindestens 24 Monate und höchstens 20 Jahre alt sein.</translation>
    </message>
    <message>
        <source>If you enter height all in inches, then the FT field must be 0.</source>
        <translation>Wenn Sie die Größe ganz in Zoll eingeben, muss das Feld „Fuß“ 0 sein.</translation>
    </message>
    <message>
        <source>Sex must be %1</source>
        <translation>Geschlecht muss %1 sein</translation>
    </message>
    <message>
        <source>Please fill in all fields.</source>
        <translation>Bitte füllen Sie alle Felder aus.</translation>
    </message>
    <message>
        <source>Please choose another password: one to five of the letters a to z.</source>
        <translation>Bitte wählen Sie ein anderes Passwort: ein bis fünf der Buchstaben a bis z.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format</source>
        <translation>Der Geburtstag muss das Format JJJJ-MM-TT haben</translation>
    </message>
    <message>
        <source>Youths must be between 2 and 20 years old.</source>
        <translation>Jugendliche müssen zwischen 2 und 20 Jahre alt sein.</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter typed in the sex field for male</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the letter typed in the sex field for female</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, each explained</comment>
        <translation>%1 (Mann) / %2 (Frau)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, in a short caption</comment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>MemberList</name>
    <message>
        <source>changes to the members that could not be saved</source>
        <translation>Änderungen an den Mitgliedern, die nicht gespeichert werden konnten</translation>
    </message>
    <message>
        <source>before deleting member %1</source>
        <translation>vor dem Löschen des Mitglieds %1</translation>
    </message>
</context>
<context>
    <name>MemberListModel</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Ft</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jugendlich</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Zielgewicht</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>MemberUnits</name>
    <message>
        <source>The units could not be saved in %1.</source>
        <translation>Die Einheiten konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move Readings</source>
        <translation>Messwerte verschieben</translation>
    </message>
    <message>
        <source>Readings to move</source>
        <translation>Zu verschiebende Messwerte</translation>
    </message>
    <message>
        <source>Member to move them to</source>
        <translation>Mitglied, zu dem sie verschoben werden</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move to:</source>
        <translation>Verschieben zu:</translation>
    </message>
    <message>
        <source>Tick the readings that belong to another member:</source>
        <translation>Haken Sie die Messwerte an, die zu einem anderen Mitglied gehören:</translation>
    </message>
</context>
<context>
    <name>OpenMember</name>
    <message>
        <source>The name cannot be used for a log file.</source>
        <translation>Der Name kann nicht für eine Protokolldatei verwendet werden.</translation>
    </message>
    <message>
        <source>changes to the log of %1 that could not be saved</source>
        <translation>Änderungen am Protokoll von %1, die nicht gespeichert werden konnten</translation>
    </message>
    <message numerus="yes">
        <source>before importing %n readings from %1</source>
        <translation>
            <numerusform>vor dem Import von %n Messwert aus %1</numerusform>
            <numerusform>vor dem Import von %n Messwerten aus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>before deleting the reading %1 %2 of %3</source>
        <translation>vor dem Löschen des Messwerts %1 %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>before moving %n readings from %1 to %2</source>
        <translation>
            <numerusform>vor dem Verschieben von %n Messwert von %1 zu %2</numerusform>
            <numerusform>vor dem Verschieben von %n Messwerten von %1 zu %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>The palette file %1 cannot be read.</source>
        <translation>Die Palettendatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The palette file %1 names no colour.</source>
        <translation>Die Palettendatei %1 nennt keine Farbe.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Member password (lower-case)</source>
        <translation>Passwort des Mitglieds (Kleinbuchstaben)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incorrect - Try Again</source>
        <translation>Falsch – erneut versuchen</translation>
    </message>
    <message numerus="yes">
        <source>Try again in %n seconds.</source>
        <translation>
            <numerusform>Erneut versuchen in %n Sekunde.</numerusform>
            <numerusform>Erneut versuchen in %n Sekunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Nothing can be printed: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>Es kann nichts gedruckt werden: Ein Teil von Tarnwell fehlt oder ist beschädigt (%1).  Installieren Sie Tarnwell erneut.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed.</source>
        <translation>Der Ordner %1 kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, far more than any Tarnwell file.</source>
        <translation>Sie ist größer als %1 MB, weit mehr als jede Tarnwell-Datei.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner dieses Namens ist im Weg.</translation>
    </message>
    <message>
        <source>The snapshot is no longer there.</source>
        <translation>Der Schnappschuss ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The copy differs from the original.</source>
        <translation>Die Kopie weicht vom Original ab.</translation>
    </message>
    <message>
        <source>The file changed while it was being written.</source>
        <translation>Die Datei wurde geändert, während sie geschrieben wurde.</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>Internet References</source>
        <translation>Weblinks</translation>
    </message>
    <message>
        <source>Here are three &quot;ideal weight&quot; references available on the Internet.</source>
        <translation>Hier sind drei Weblinks zum „Idealgewicht“.</translation>
    </message>
    <message>
        <source>Reference 1</source>
        <translation>Verweis 1</translation>
    </message>
    <message>
        <source>Reference 2</source>
        <translation>Verweis 2</translation>
    </message>
    <message>
        <source>Reference 3</source>
        <translation>Verweis 3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchster</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Weekly rate</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Weight report for %1: %2</source>
        <translation>Gewichtsbericht für %1: %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>Weight report for %1</source>
        <translation>Gewichtsbericht für %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Range: %1, from %2 to %3</source>
        <translation>Zeitraum: %1, vom %2 bis %3</translation>
    </message>
    <message>
        <source>Range: %1, no dated readings</source>
        <translation>Zeitraum: %1, keine datierten Messungen</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 ft %2 in</source>
        <translation>%1 ft %2 in</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nicht bekannt</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>For a child or teenager the BMI is read against percentiles for age and sex, which the program&apos;s tables do not give; the ideal weight above comes from the youth table.</source>
        <translation>Bei Kindern und Jugendlichen wird der BMI an Perzentilen für Alter und Geschlecht gemessen, die die Tabellen des Programms nicht enthalten; das Idealgewicht oben stammt aus der Jugendtabelle.</translation>
    </message>
    <message>
        <source>%1 (from the last reading, %2, and the height)</source>
        <translation>%1 (aus der letzten Messung, %2, und der Größe)</translation>
    </message>
    <message>
        <source>not known (it needs the height and a reading)</source>
        <translation>nicht bekannt (dafür braucht es die Größe und eine Messung)</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n Messung</numerusform>
            <numerusform>%n Messungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful, left out of the figures</source>
        <translation>
            <numerusform>%n zweifelhaft, nicht mitgerechnet</numerusform>
            <numerusform>%n zweifelhaft, nicht mitgerechnet</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Monatsübersicht</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>%1 (%2 doubtful)</source>
        <translation>%1 (%2 zweifelhaft)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Gewicht (%1)</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Readings of the last twelve months; the monthly summary covers the earlier ones</source>
        <translation>Messungen der letzten zwölf Monate; die Monatsübersicht fasst die früheren zusammen</translation>
    </message>
    <message>
        <source>%1 (doubtful)</source>
        <translation>%1 (zweifelhaft)</translation>
    </message>
    <message>
        <source>Rows without a weight that could be read</source>
        <translation>Zeilen ohne lesbares Gewicht</translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message>
        <source>Restore from Snapshot</source>
        <translation>Aus Schnappschuss wiederherstellen</translation>
    </message>
    <message>
        <source>Tarnwell keeps a snapshot of all its files before the first change of each day and before every change that removes data.  Choose a snapshot to see what restoring it would change.</source>
        <translation>Tarnwell legt vor der ersten Änderung jedes Tages und vor jeder Änderung, die Daten entfernt, einen Schnappschuss aller seiner Dateien an.  Wählen Sie einen Schnappschuss, um zu sehen, was das Wiederherstellen ändern würde.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>What restoring would change</source>
        <translation>Was das Wiederherstellen ändern würde</translation>
    </message>
    <message>
        <source>There are no snapshots yet.</source>
        <translation>Es gibt noch keine Schnappschüsse.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 comes back.</source>
        <translation>%1 kommt zurück.</translation>
    </message>
    <message>
        <source>%1 is removed.</source>
        <translation>%1 wird entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n readings now, %2 after restoring.</source>
        <translation>
            <numerusform>%1: jetzt %n Messwert, %2 nach dem Wiederherstellen.</numerusform>
            <numerusform>%1: jetzt %n Messwerte, %2 nach dem Wiederherstellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The members and their readings are the same as now; the weight tables and the rest of the data are put back as they were.</source>
        <translation>Die Mitglieder und ihre Messwerte sind dieselben wie jetzt; die Gewichtstabellen und die übrigen Daten werden so zurückgestellt, wie sie waren.</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1?  What is there now is kept in a new snapshot first, and any open log is closed.</source>
        <translation>Den Schnappschuss vom %1 wiederherstellen?  Der jetzige Stand wird zuerst in einem neuen Schnappschuss aufbewahrt, und ein offenes Protokoll wird geschlossen.</translation>
    </message>
    <message>
        <source>%1: a password is set.</source>
        <translation>%1: Ein Passwort wird gesetzt.</translation>
    </message>
    <message>
        <source>%1: the password changes.</source>
        <translation>%1: Das Passwort ändert sich.</translation>
    </message>
    <message>
        <source>%1: the password is removed.</source>
        <translation>%1: Das Passwort wird entfernt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>%1: goal %2 now, %3 after restoring.</source>
        <translation>%1: Zielgewicht jetzt %2, %3 nach dem Wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message numerus="yes">
        <source>%1 (%n readings)</source>
        <translation>
            <numerusform>%1 (%n Messwert)</numerusform>
            <numerusform>%1 (%n Messwerte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Members and readings</source>
        <translation>Mitglieder und Messwerte</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>before the first change of the day</source>
        <translation>vor der ersten Änderung des Tages</translation>
    </message>
    <message>
        <source>Tarnwell&apos;s version of %1, set aside for the one another program wrote</source>
        <translation>Tarnwells Fassung von %1, zurückgelegt für die eines anderen Programms</translation>
    </message>
    <message>
        <source>before writing over %1, changed by another program</source>
        <translation>vor dem Überschreiben von %1, von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>SpellHighlighter</name>
    <message>
        <source>en_US</source>
        <extracomment>The name of this language&apos;s hunspell dictionary, as its files are named without .aff or .dic (de_DE, fr_FR...).</extracomment>
        <translation>de_DE</translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>Members from %1: %2.</source>
        <translation>Mitglieder von %1: %2.</translation>
    </message>
    <message>
        <source>Members changed as on %1: %2.</source>
        <translation>Mitglieder geändert wie auf %1: %2.</translation>
    </message>
    <message>
        <source>Members deleted on one computer are deleted: %1.</source>
        <translation>Auf einem Computer gelöschte Mitglieder werden gelöscht: %1.</translation>
    </message>
    <message>
        <source>%1 was deleted on one computer and changed on the other, and is kept.</source>
        <translation>%1 wurde auf einem Computer gelöscht und auf dem anderen geändert und bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 was changed on both computers.</source>
        <translation>%1 wurde auf beiden Computern geändert.</translation>
    </message>
    <message>
        <source>another computer on %1</source>
        <translation>einem anderen Computer am %1</translation>
    </message>
    <message>
        <source>the computer %1 on %2</source>
        <translation>dem Computer %1 am %2</translation>
    </message>
    <message>
        <source>Members&apos; units</source>
        <translation>Einheiten der Mitglieder</translation>
    </message>
    <message>
        <source>Adult weight table</source>
        <translation>Gewichtstabelle für Erwachsene</translation>
    </message>
    <message>
        <source>Youth weight table</source>
        <translation>Gewichtstabelle für Jugendliche</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from %2.</source>
        <translation>
            <numerusform>Protokoll von %1: %n Messwert von %2.</numerusform>
            <numerusform>Protokoll von %1: %n Messwerte von %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from this computer.</source>
        <translation>
            <numerusform>Protokoll von %1: %n Messwert von diesem Computer.</numerusform>
            <numerusform>Protokoll von %1: %n Messwerte von diesem Computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed as on %2.</source>
        <translation>
            <numerusform>Protokoll von %1: %n Messwert geändert wie auf %2.</numerusform>
            <numerusform>Protokoll von %1: %n Messwerte geändert wie auf %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings deleted on one computer are deleted.</source>
        <translation>
            <numerusform>Protokoll von %1: %n auf einem Computer gelöschter Messwert wird gelöscht.</numerusform>
            <numerusform>Protokoll von %1: %n auf einem Computer gelöschte Messwerte werden gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed differently on both computers are kept in both versions.</source>
        <translation>
            <numerusform>Protokoll von %1: %n auf beiden Computern verschieden geänderter Messwert bleibt in beiden Fassungen.</numerusform>
            <numerusform>Protokoll von %1: %n auf beiden Computern verschieden geänderte Messwerte bleiben in beiden Fassungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values from %2.</source>
        <translation>
            <numerusform>%1: %n Wert von %2.</numerusform>
            <numerusform>%1: %n Werte von %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values changed differently on both computers keep this computer&apos;s.</source>
        <translation>
            <numerusform>%1: %n auf beiden Computern verschieden geänderter Wert behält den dieses Computers.</numerusform>
            <numerusform>%1: %n auf beiden Computern verschieden geänderte Werte behalten die dieses Computers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>changes to a weight table that could not be saved</source>
        <translation>Änderungen an einer Gewichtstabelle, die nicht gespeichert werden konnten</translation>
    </message>
    <message>
        <source>before putting back the default adult table</source>
        <translation>vor dem Zurücksetzen auf die Standardwerte für Erwachsene</translation>
    </message>
    <message>
        <source>before putting back the default youth table</source>
        <translation>vor dem Zurücksetzen auf die Standardwerte für Jugendliche</translation>
    </message>
</context>
<context>
    <name>TrackerFormats</name>
    <message>
        <source>the date or time cannot be read</source>
        <translation>Datum oder Uhrzeit lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>das Gewicht lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the file is damaged or cut off here; nothing after it is read</source>
        <translation>die Datei ist hier beschädigt oder abgeschnitten; danach wird nichts mehr gelesen</translation>
    </message>
    <message>
        <source>no line with the day comes before this reading</source>
        <translation>vor diesem Messwert steht keine Zeile mit dem Tag</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <source>Weight (st lb)</source>
        <translation>Gewicht (st lb)</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Gewicht (lb)</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>%1 st %2 lb</source>
        <translation>%1&#xa0;st %2&#xa0;lb</translation>
    </message>
    <message>
        <source>%1 st %2</source>
        <translation>%1&#xa0;st %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight in kilograms.  Type it as, for example, 70.5 or 70,5.</source>
        <translation>„%1“ ist kein Gewicht in Kilogramm.  Geben Sie es zum Beispiel als 70,5 oder 70.5 ein.</translation>
    </message>
    <message>
        <source>The pounds after the stones must be below 14: 14 lb is another stone.</source>
        <translation>Die Pfundzahl nach den Stones muss unter 14 liegen: 14&#xa0;lb sind ein weiterer Stone.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight in stones.  Type it as, for example, 10 st 5 or 10 5 (10 stones 5 pounds), or 10.5 for ten and a half stones.</source>
        <translation>„%1“ ist kein Gewicht in Stones.  Geben Sie es zum Beispiel als 10&#xa0;st 5 oder 10 5 ein (10 Stones 5&#xa0;Pfund), oder 10,5 für zehneinhalb Stones.</translation>
    </message>
    <message>
        <source>A weight must not be more than %1.</source>
        <translation>Ein Gewicht darf nicht mehr als %1 betragen.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Units for new members:</source>
        <translation>Einheiten für neue Mitglieder:</translation>
    </message>
    <message>
        <source>Units for %1:</source>
        <translation>Einheiten für %1:</translation>
    </message>
    <message>
        <source>Pounds (lb)</source>
        <translation>Pfund (lb)</translation>
    </message>
    <message>
        <source>Kilograms (kg)</source>
        <translation>Kilogramm (kg)</translation>
    </message>
    <message>
        <source>Stones and pounds (st lb)</source>
        <translation>Stone und Pfund (st lb)</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Fuß und Zoll</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>Grö&amp;ße:</translation>
    </message>
</context>
<context>
    <name>UpdateDoc</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source> is now available. </source>
        <translation> ist jetzt verfügbar. </translation>
    </message>
    <message>
        <source>(You are using version </source>
        <translation>(Sie verwenden Version </translation>
    </message>
    <message>
        <source>.) </source>
        <translation>.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. </source>
        <translation>Dies ist ein kostenloses Upgrade. </translation>
    </message>
    <message>
        <source>Would you like to automatically download </source>
        <translation>Möchten Sie automatisch </translation>
    </message>
    <message>
        <source>this update (using your web browser)?</source>
        <translation>dieses Update herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. </source>
        <translation>Dies ist ein kostenpflichtiges Upgrade. </translation>
    </message>
    <message>
        <source>the trial version (using your web browser)?</source>
        <translation>die Testversion herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>There was a communication error </source>
        <translation>Bei der Verbindung </translation>
    </message>
    <message>
        <source>with the website. Please try </source>
        <translation>mit der Website trat ein Fehler auf. Bitte versuchen Sie es </translation>
    </message>
    <message>
        <source>again later. (Code: </source>
        <translation>später erneut. (Code: </translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>VerifyPassword</name>
    <message>
        <source>The password entry of %1 in the accounts file is damaged (&quot;%2&quot;), so no password can be checked against it.

To mend it, restore the accounts file from a snapshot (File &gt; Restore from Snapshot...), or open %3 in a text editor and write 90807 (no password) in place of &quot;%2&quot; on %1&apos;s line; then give %1 a new password with Change Password.</source>
        <translation>Der Passworteintrag von %1 in der Mitgliederdatei ist beschädigt („%2“), daher kann kein Passwort damit geprüft werden.

Zum Beheben stellen Sie die Mitgliederdatei aus einem Schnappschuss wieder her (Datei &gt; Aus Schnappschuss wiederherstellen...) oder öffnen Sie %3 in einem Texteditor und schreiben Sie in der Zeile von %1 90807 (kein Passwort) anstelle von „%2“; geben Sie %1 danach mit „Passwort ändern“ ein neues Passwort.</translation>
    </message>
</context>
<context>
    <name>WeightTable1</name>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Women lb</source>
        <translation>Frauen lb</translation>
    </message>
    <message>
        <source>Men lb</source>
        <translation>Männer lb</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Women kg</source>
        <translation>Frauen kg</translation>
    </message>
    <message>
        <source>Men kg</source>
        <translation>Männer kg</translation>
    </message>
    <message>
        <source>Women st lb</source>
        <translation>Frauen st lb</translation>
    </message>
    <message>
        <source>Men st lb</source>
        <translation>Männer st lb</translation>
    </message>
</context>
<context>
    <name>WeightTable2</name>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Girls lb</source>
        <translation>Mädchen lb</translation>
    </message>
    <message>
        <source>Boys lb</source>
        <translation>Jungen lb</translation>
    </message>
    <message>
        <source>Girls kg</source>
        <translation>Mädchen kg</translation>
    </message>
    <message>
        <source>Boys kg</source>
        <translation>Jungen kg</translation>
    </message>
    <message>
        <source>Girls st lb</source>
        <translation>Mädchen st lb</translation>
    </message>
    <message>
        <source>Boys st lb</source>
        <translation>Jungen st lb</translation>
    </message>
</context>
<context>
    <name>WeightTableModel</name>
    <message>
        <source>%1 cm</source>
        <translation>%1&#xa0;cm</translation>
    </message>
</context>
<context>
    <name>WeightTableWindow</name>
    <message>
        <source>Use Default Table</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A change to the %1</source>
        <translation>Eine Änderung an der %1</translation>
    </message>
    <message>
        <source>Height/Weight Table</source>
        <translation>Größen-/Gewichtstabelle</translation>
    </message>
    <message>
        <source>Age/Weight Table</source>
        <translation>Alters-/Gewichtstabelle</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Down</source>
        <translation>Sinkt</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Steigt</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Mitgliedsdaten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Gewicht (lb)</translation>
    </message>
    <message>
        <source>Free-Form Comment (body fat ratio, sugar level, exercise, diet, health, etc.)</source>
        <translation>Freier Kommentar (Körperfett, Blutzucker, Bewegung, Ernährung, Gesundheit usw.)</translation>
    </message>
    <message>
        <source>Weight log</source>
        <translation>Gewichtsprotokoll</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Weight, pounds</source>
        <translation>Gewicht, Pfund</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Add Data to Table</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Weight chart, trend and goal projection (Ctrl+G)</source>
        <translation>Gewichtsdiagramm, Trend und Zielprognose (Strg+G)</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Messwerte zu einem anderen Mitglied verschieben...</translation>
    </message>
    <message>
        <source> Last Row Trend</source>
        <translation> Letzte Zeile</translation>
    </message>
    <message>
        <source> 7 Row Trend</source>
        <translation> Trend 7 Zeilen</translation>
    </message>
    <message>
        <source> 30 Row Trend</source>
        <translation> Trend 30 Zeilen</translation>
    </message>
    <message>
        <source>Last reading against the ideal weight</source>
        <translation>Letzter Messwert im Vergleich zum Idealgewicht</translation>
    </message>
    <message>
        <source>Ideal Weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Last reading against the weight goal</source>
        <translation>Letzter Messwert im Vergleich zum Zielgewicht</translation>
    </message>
    <message>
        <source>My Weight Goal</source>
        <translation>Mein Zielgewicht</translation>
    </message>
    <message>
        <source>UW</source>
        <translation>UG</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OW</source>
        <translation>ÜG</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Adipös</translation>
    </message>
    <message>
        <source>Weight, kilograms</source>
        <translation>Gewicht, Kilogramm</translation>
    </message>
    <message>
        <source>Weight, stones and pounds</source>
        <translation>Gewicht, Stone und Pfund</translation>
    </message>
    <message>
        <source>There is no other member to move readings to.</source>
        <translation>Es gibt kein anderes Mitglied, zu dem Messwerte verschoben werden können.</translation>
    </message>
    <message>
        <source>Enter %1&apos;s password</source>
        <translation>Passwort von %1 eingeben</translation>
    </message>
    <message>
        <source>not enough readings</source>
        <translation>zu wenige Messwerte</translation>
    </message>
    <message>
        <source>Age must be between 2 and 20 years.</source>
        <translation>Das Alter muss zwischen 2 und 20 Jahren liegen.</translation>
    </message>
    <message>
        <source>Member is not considered a youth (2 to 240 months old).  Please edit member&apos;s account to be adult (uncheck the Youth checkbox).</source>
        <translation>Das Mitglied gilt nicht als jugendlich (2 bis 240 Monate alt).  Bitte ändern Sie das Konto des Mitglieds auf erwachsen (Häkchen bei „Jugendl.“ entfernen).</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete that row?</source>
        <translation>Möchten Sie diese Zeile wirklich löschen?</translation>
    </message>
    <message>
        <source>The last change to the log of %1</source>
        <translation>Die letzte Änderung am Protokoll von %1</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
</context>
</TS>
