<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Developed by
The Tarn team

Sr. Beta Tester
Our families</source>
        <translation>Développé par
The Tarn team

Bêta-testeurs en chef
Nos familles</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site web</translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>A change to the members</source>
        <translation>Une modification des membres</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Height, centimetres</source>
        <translation>Taille, centimètres</translation>
    </message>
    <message>
        <source>Height, inches</source>
        <translation>Taille, pouces</translation>
    </message>
    <message>
        <source>Lbs.</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight goal, pounds</source>
        <translation>Poids visé, livres</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Weight goal, kilograms</source>
        <translation>Poids visé, kilogrammes</translation>
    </message>
    <message>
        <source>St lb</source>
        <translation>St lb</translation>
    </message>
    <message>
        <source>Weight goal, stones and pounds</source>
        <translation>Poids visé, stones et livres</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>First, click on a member row!</source>
        <translation>Cliquez d’abord sur la ligne d’un membre&#xa0;!</translation>
    </message>
    <message>
        <source>The name %1 cannot be used for a log file, so this member cannot be opened.  Please create the member again with a name of letters, spaces and hyphens.</source>
        <translation>Le nom %1 ne peut pas servir de nom de fichier de journal, ce membre ne peut donc pas être ouvert.  Veuillez recréer le membre avec un nom fait de lettres, d’espaces et de traits d’union.</translation>
    </message>
    <message>
        <source>Enter member&apos;s password</source>
        <translation>Saisissez le mot de passe du membre</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Type current password</source>
        <translation>Saisissez le mot de passe actuel</translation>
    </message>
    <message>
        <source>Do you really want to remove member %1?</source>
        <translation>Voulez-vous vraiment supprimer le membre %1&#xa0;?</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Retapez le mot de passe</translation>
    </message>
    <message>
        <source>Retype new password</source>
        <translation>Retapez le nouveau mot de passe</translation>
    </message>
    <message>
        <source>That member&apos;s account was changed or removed meanwhile, so nothing was saved.  Please try again.</source>
        <translation>Le compte de ce membre a été modifié ou supprimé entre-temps, rien n’a donc été enregistré.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>        First Name</source>
        <translation>        Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>  FT        IN</source>
        <translation>  pi        po</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>If you are a member, click on your name and then click on the &quot;Member Data&quot; button.  If you want to be a member, click on the &quot;New&quot; button, fill out the  fields and click on the &quot;OK&quot; button.</source>
        <translation>Si vous êtes membre, cliquez sur votre nom puis sur le bouton «&#xa0;Données&#xa0;».  Pour devenir membre, cliquez sur le bouton «&#xa0;Nouveau&#xa0;», remplissez les champs et cliquez sur le bouton «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Sex, %1</source>
        <translation>Sexe, %1</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Height, feet</source>
        <translation>Taille, pieds</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jeune</translation>
    </message>
    <message>
        <source>1-5 letters</source>
        <translation>1-5 lettres</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Birthday, YYYY-MM-DD</source>
        <translation>Date de naissance, AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>ages 2 to 20</source>
        <translation>de 2 à 20 ans</translation>
    </message>
    <message>
        <source>Youth, ages 2 to 20</source>
        <translation>Jeune, de 2 à 20 ans</translation>
    </message>
    <message>
        <source>Wt Goal:</source>
        <translation>Poids visé&#xa0;:</translation>
    </message>
    <message>
        <source>Password, 1 to 5 letters</source>
        <translation>Mot de passe, 1 à 5 lettres</translation>
    </message>
    <message>
        <source>1 to 5 lowercase letters</source>
        <translation>1 à 5 lettres minuscules</translation>
    </message>
    <message>
        <source>New password for %1:</source>
        <translation>Nouveau mot de passe pour %1 :</translation>
    </message>
    <message>
        <source>A name may hold up to 16 letters, digits, spaces and marks such as - and &apos;.  Emoji cannot be typed here.</source>
        <translation>Un nom peut contenir jusqu’à 16 lettres, chiffres, espaces et signes comme - et &apos;.  Les emoji ne peuvent pas être saisis ici.</translation>
    </message>
    <message>
        <source>Remove %1&apos;s password?</source>
        <translation>Supprimer le mot de passe de %1 ?</translation>
    </message>
    <message>
        <source>%1 no longer has a password.</source>
        <translation>%1 n’a plus de mot de passe.</translation>
    </message>
    <message>
        <source>%1&apos;s password was changed.</source>
        <translation>Le mot de passe de %1 a été modifié.</translation>
    </message>
    <message>
        <source>%1 now has a password.</source>
        <translation>%1 a maintenant un mot de passe.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Tarnwell cannot write in the folder %1, so changes cannot be saved.

%2</source>
        <translation>Tarnwell ne peut pas écrire dans le dossier %1 : les modifications ne pourront pas être enregistrées.

%2</translation>
    </message>
    <message>
        <source>Tarnwell is already running, but it does not answer.  If none of its windows can be seen, end it and start Tarnwell again.</source>
        <translation>Tarnwell est déjà lancé, mais il ne répond pas.  Si aucune de ses fenêtres n’est visible, arrêtez-le et relancez Tarnwell.</translation>
    </message>
    <message>
        <source>Another program changed %1 since Tarnwell read it.

Keep Tarnwell&apos;s version (the other one is kept in a snapshot), or take the file&apos;s version (Tarnwell&apos;s change is kept in a snapshot)?</source>
        <translation>Un autre programme a modifié %1 depuis que Tarnwell l’a lu.

Garder la version de Tarnwell (l’autre est gardée dans un instantané) ou prendre la version du fichier (la modification de Tarnwell est gardée dans un instantané)&#xa0;?</translation>
    </message>
    <message>
        <source>Keep Tarnwell&apos;s Version</source>
        <translation>Garder la version de Tarnwell</translation>
    </message>
    <message>
        <source>Take the File&apos;s Version</source>
        <translation>Prendre la version du fichier</translation>
    </message>
    <message>
        <source>Tarnwell could not keep a snapshot of your data %1.

%2

Do you want to go on without it?</source>
        <translation>Tarnwell n’a pas pu faire d’instantané de vos données %1.

%2

Voulez-vous continuer sans instantané&#xa0;?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimer l’aide</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Déplacer des mesures vers un autre membre...</translation>
    </message>
    <message>
        <source>Restore from Snapshot...</source>
        <translation>Restaurer un instantané...</translation>
    </message>
    <message>
        <source>Units...</source>
        <translation>Unités...</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Show Weight Table for Adults</source>
        <translation>Afficher la table des poids pour adultes</translation>
    </message>
    <message>
        <source>Show Weight Table for Youths</source>
        <translation>Afficher la table des poids pour jeunes</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Afficher les références</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>TW Help</source>
        <translation>Aide TW</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Tarnwell could not put the whole snapshot back.

%1

The data as it was before is in a new snapshot.</source>
        <translation>Tarnwell n’a pas pu remettre tout l’instantané en place.

%1

Les données telles qu’elles étaient avant sont dans un nouvel instantané.</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>l’instantané du %1</translation>
    </message>
    <message>
        <source>a snapshot</source>
        <translation>un instantané</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1.  The restore has now been finished.</source>
        <translation>Tarnwell s’est arrêté pendant qu’il restaurait %1.  La restauration est maintenant terminée.</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1, and the restore could not be finished.

%2

Some files may be as the snapshot holds them and others as they were before.  The data as it was before the restore is in the snapshot made just before it.</source>
        <translation>Tarnwell s’est arrêté pendant qu’il restaurait %1, et la restauration n’a pas pu être terminée.

%2

Certains fichiers sont peut-être tels que l’instantané les contient et d’autres tels qu’ils étaient avant.  Les données telles qu’elles étaient avant la restauration se trouvent dans l’instantané fait juste avant.</translation>
    </message>
    <message>
        <source>Units for %1...</source>
        <translation>Unités de %1...</translation>
    </message>
    <message>
        <source>Data Folder...</source>
        <translation>Dossier des données...</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Tarnwell merged its changes:

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Un autre ordinateur a modifié le foyer pendant qu&apos;il était séparé de celui-ci.  Tarnwell a fusionné ses modifications :

%1

Les versions de l&apos;autre ordinateur sont conservées dans des instantanés.</translation>
    </message>
    <message>
        <source>Tarnwell could not merge every change another computer made:

%1

The copies stay where they are.</source>
        <translation>Tarnwell n&apos;a pas pu fusionner toutes les modifications d&apos;un autre ordinateur :

%1

Les copies restent où elles sont.</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Merge its changes?

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Un autre ordinateur a modifié le foyer pendant qu&apos;il était séparé de celui-ci.  Fusionner ses modifications ?

%1

Les versions de l&apos;autre ordinateur sont conservées dans des instantanés.</translation>
    </message>
    <message>
        <source>%1&apos;s account was changed on this computer and on another one.  Which version should be kept?  The other is kept in a snapshot.</source>
        <translation>Le compte de %1 a été modifié sur cet ordinateur et sur un autre.  Quelle version garder ?  L&apos;autre est conservée dans un instantané.</translation>
    </message>
    <message>
        <source>This Computer&apos;s</source>
        <translation>Celle de cet ordinateur</translation>
    </message>
    <message>
        <source>The Other Computer&apos;s</source>
        <translation>Celle de l&apos;autre ordinateur</translation>
    </message>
    <message>
        <source>Choose Another Folder...</source>
        <translation>Choisir un autre dossier...</translation>
    </message>
    <message>
        <source>Use the Preferences Folder</source>
        <translation>Utiliser le dossier des préférences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1.

To share the household with other computers, choose a folder that a sync tool (Syncthing, Nextcloud, Dropbox) keeps.  Window places and snapshots stay on this computer.</source>
        <translation>Les fichiers du foyer sont dans %1.

Pour partager le foyer avec d&apos;autres ordinateurs, choisissez un dossier qu&apos;un outil de synchronisation (Syncthing, Nextcloud, Dropbox) tient à jour.  Les positions des fenêtres et les instantanés restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Dossier des données</translation>
    </message>
    <message>
        <source>%1 already holds a household, perhaps another computer&apos;s.

Use it: this computer shows that household from now on, and its own stays in %2.

Merge: this computer&apos;s members and readings are added to it (members by name, readings by date), and its own files are removed from %2.</source>
        <translation>%1 contient déjà un foyer, peut-être celui d&apos;un autre ordinateur.

L&apos;utiliser : cet ordinateur affiche désormais ce foyer, et le sien reste dans %2.

Fusionner : les membres et les mesures de cet ordinateur y sont ajoutés (membres par nom, mesures par date), et ses propres fichiers sont retirés de %2.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>L&apos;utiliser</translation>
    </message>
    <message>
        <source>Merge This Household into It</source>
        <translation>Y fusionner ce foyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move the household&apos;s files to %1?  Each file is copied and checked before it is removed from %2.</source>
        <translation>Déplacer les fichiers du foyer vers %1 ?  Chaque fichier est copié et vérifié avant d&apos;être retiré de %2.</translation>
    </message>
    <message>
        <source>The household could not be moved to %1.

%2</source>
        <translation>Le foyer n&apos;a pas pu être déplacé vers %1.

%2</translation>
    </message>
    <message>
        <source>This computer&apos;s household was merged into %1:

%2</source>
        <translation>Le foyer de cet ordinateur a été fusionné dans %1 :

%2</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1, which cannot be found now: a drive that is not connected, or a folder that was moved or removed.  Changes cannot be saved until it is back, or until another folder is chosen with File &gt; Data Folder...</source>
        <translation>Les fichiers du foyer sont dans %1, introuvable pour l&apos;instant : un disque non connecté, ou un dossier déplacé ou supprimé.  Les modifications ne peuvent pas être enregistrées tant qu&apos;il n&apos;est pas revenu ou qu&apos;un autre dossier n&apos;est pas choisi avec Fichier &gt; Dossier des données...</translation>
    </message>
    <message>
        <source>The Weight Chart cannot be shown: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>Le graphique du poids ne peut pas être affiché : une partie de Tarnwell manque ou est endommagée (%1).  Réinstallez Tarnwell.</translation>
    </message>
</context>
<context>
    <name>ChartMath</name>
    <message>
        <source>Too few readings for a projection: it needs three across at least ten days of the last four weeks.</source>
        <translation>Trop peu de mesures pour une projection&#xa0;: il en faut trois sur au moins dix jours des quatre dernières semaines.</translation>
    </message>
    <message>
        <source>No weight goal is set.</source>
        <translation>Aucun poids visé n’est défini.</translation>
    </message>
    <message>
        <source>The trend is at the goal.</source>
        <translation>La tendance est au poids visé.</translation>
    </message>
    <message>
        <source>The trend is steady; no goal date can be projected.</source>
        <translation>La tendance est stable ; aucune date ne peut être projetée.</translation>
    </message>
    <message>
        <source>The trend is not moving toward the goal (%1/week).</source>
        <translation>La tendance ne va pas vers le poids visé (%1/semaine).</translation>
    </message>
    <message>
        <source>Goal reached around %1 at %2/week</source>
        <translation>Poids visé atteint vers le %1 à %2/semaine</translation>
    </message>
    <message>
        <source>No projection: the last reading was on %1.</source>
        <translation>Pas de projection : la dernière mesure date du %1.</translation>
    </message>
    <message>
        <source>Goal reached in more than two years at this rate (%1/week).</source>
        <translation>Objectif atteint dans plus de deux ans à ce rythme (%1/semaine).</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Weight Chart</source>
        <translation>Graphique du poids</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Weekly average</source>
        <translation>Moyenne hebdomadaire</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Poids visé</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Poids idéal</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight chart</source>
        <translation>Graphique du poids</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Print Report...</source>
        <translation>Imprimer le rapport...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importer un CSV...</translation>
    </message>
    <message>
        <source>Point at a reading to see its date, weight and comment.</source>
        <translation>Pointez une mesure pour voir sa date, son poids et son commentaire.</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Poids visé %1</translation>
    </message>
    <message>
        <source>Ideal weight %1</source>
        <translation>Poids idéal %1</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/semaine</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Préparation du rapport...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> weight report.pdf</source>
        <translation> rapport de poids.pdf</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Le fichier PDF n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Weight chart of %1: no readings.</source>
        <translation>Graphique du poids de %1&#xa0;: aucune mesure.</translation>
    </message>
    <message numerus="yes">
        <source>Weight chart of %1: %n readings shown, from %2 to %3.</source>
        <translation>
            <numerusform>Graphique du poids de %1&#xa0;: %n mesure affichée, du %2 au %3.</numerusform>
            <numerusform>Graphique du poids de %1&#xa0;: %n mesures affichées, du %2 au %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>First reading: %1. Last reading: %2.</source>
        <translation>Première mesure&#xa0;: %1. Dernière mesure&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Trend: %1 a week.</source>
        <translation>Tendance&#xa0;: %1 par semaine.</translation>
    </message>
    <message>
        <source>Trend: not enough recent readings.</source>
        <translation>Tendance : pas assez de mesures récentes.</translation>
    </message>
    <message>
        <source>Left and Right step through the readings, Home and End go to the first and the last.</source>
        <translation>Gauche et Droite parcourent les mesures, Début et Fin vont à la première et à la dernière.</translation>
    </message>
    <message>
        <source>Weight chart: %1</source>
        <translation>Graphique du poids&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weight exports (*.csv *.tsv *.txt *.xml *.zip)</source>
        <translation>Exports de poids (*.csv *.tsv *.txt *.xml *.zip)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Journal entier</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>4 dernières semaines</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Print every reading</source>
        <translation>Imprimer chaque mesure</translation>
    </message>
    <message>
        <source>Without it, a range longer than a year lists the readings of its last twelve months; the monthly summary covers the rest.</source>
        <translation>Sans cela, une période de plus d&apos;un an liste les mesures de ses douze derniers mois ; le résumé mensuel couvre le reste.</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>not enough recent readings</source>
        <translation>pas assez de mesures récentes</translation>
    </message>
    <message>
        <source>Doubtful readings</source>
        <translation>Mesures douteuses</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) above</source>
        <translation>
            <numerusform>%n mesure douteuse au-dessus</numerusform>
            <numerusform>%n mesures douteuses au-dessus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) below</source>
        <translation>
            <numerusform>%n mesure douteuse en dessous</numerusform>
            <numerusform>%n mesures douteuses en dessous</numerusform>
        </translation>
    </message>
    <message>
        <source>doubtful, far from the trend</source>
        <translation>douteuse, loin de la tendance</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>a spreadsheet</source>
        <translation>un tableur</translation>
    </message>
    <message>
        <source>The first line must name the columns: a date (date, time or timestamp) and a weight (weight, weight_lb or &quot;Weight (kg)&quot;), and may name a comment (comment or note).</source>
        <translation>La première ligne doit nommer les colonnes&#xa0;: une date (date, time ou timestamp) et un poids (weight, weight_lb ou &quot;Weight (kg)&quot;), et peut nommer un commentaire (comment ou note).</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L’importation a été annulée.</translation>
    </message>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 champs au lieu de %2</translation>
    </message>
    <message>
        <source>there is no date</source>
        <translation>il n’y a pas de date</translation>
    </message>
    <message>
        <source>the date cannot be read</source>
        <translation>la date est illisible</translation>
    </message>
    <message>
        <source>the date is before 1900</source>
        <translation>la date est antérieure à 1900</translation>
    </message>
    <message>
        <source>the date is after today</source>
        <translation>la date est postérieure à aujourd’hui</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>le poids est illisible</translation>
    </message>
    <message>
        <source>a guess: in that unit the weights sit near this log&apos;s</source>
        <translation>estimation : dans cette unité, les poids sont proches de ceux du journal</translation>
    </message>
    <message>
        <source>a guess: in any other unit the weights would not be plausible</source>
        <translation>estimation : dans toute autre unité, les poids ne seraient pas plausibles</translation>
    </message>
    <message>
        <source>a guess: this computer measures in that unit</source>
        <translation>estimation : cet ordinateur mesure dans cette unité</translation>
    </message>
    <message>
        <source>The file looks like an Apple Health export, but it cannot be read.</source>
        <translation>Le fichier ressemble à un export d’Apple Santé, mais il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the file says so</source>
        <translation>le fichier l’indique</translation>
    </message>
</context>
<context>
    <name>Csv::FileDates</name>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year: the file has dates with a first number above 12.</source>
        <translation>Les dates comme 03/04/2026 sont lues jour/mois/année&#xa0;: le fichier a des dates dont le premier nombre dépasse 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year: the file has dates with a second number above 12.</source>
        <translation>Les dates comme 03/04/2026 sont lues mois/jour/année&#xa0;: le fichier a des dates dont le deuxième nombre dépasse 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year, as this computer writes dates.</source>
        <translation>Les dates comme 03/04/2026 sont lues jour/mois/année, comme cet ordinateur écrit les dates.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year, as this computer writes dates.</source>
        <translation>Les dates comme 03/04/2026 sont lues mois/jour/année, comme cet ordinateur écrit les dates.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2</source>
        <translation>%1 n&apos;a pas pu non plus être conservé dans un instantané.

%2</translation>
    </message>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2

Discard it all the same?</source>
        <translation>%1 n&apos;a pas pu non plus être conservé dans un instantané.

%2

Abandonner quand même ?</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2

Your data is still in the program; the next change tries to save it again.</source>
        <translation>Tarnwell n’a pas pu enregistrer le fichier %1.

%2

Vos données sont toujours dans le programme ; la prochaine modification essaiera de nouveau de les enregistrer.</translation>
    </message>
    <message>
        <source>Tarnwell could not read the file %1.

%2</source>
        <translation>Tarnwell n’a pas pu lire le fichier %1.

%2</translation>
    </message>
    <message>
        <source>Tarnwell could not delete the file %1.

%2</source>
        <translation>Tarnwell n’a pas pu supprimer le fichier %1.

%2</translation>
    </message>
    <message>
        <source>%1 could not be saved.

Try to save it again, discard it (it is kept in a snapshot first when one can be made), or cancel and keep the window open?</source>
        <translation>%1 n’a pas pu être enregistré.

Réessayer d’enregistrer, abandonner (gardé d’abord dans un instantané quand c’est possible) ou annuler et laisser la fenêtre ouverte&#xa0;?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>It could not be read when it was opened (%1), so Tarnwell does not write over it.</source>
        <translation>Il n’a pas pu être lu à l’ouverture (%1), Tarnwell ne l’écrase donc pas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2</source>
        <translation>Tarnwell n&apos;a pas pu enregistrer le fichier %1.

%2</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tarnwell helps you log and track your weight (and other health measures such as exercise, body fat, blood pressure, blood sugar, etc.) and see weight trends for the last two, seven and thirty days (or entries).</source>
        <translation>Tarnwell vous aide à noter et suivre votre poids (et d’autres mesures de santé comme l’exercice, la masse grasse, la tension artérielle, la glycémie, etc.) et à voir les tendances de votre poids sur les deux, sept et trente derniers jours (ou entrées).</translation>
    </message>
    <message>
        <source>When you launch Tarnwell, the Members window is displayed.  If you are a member, click on your name and click on the &quot;Member Data&quot; button.  To access an account, you must enter the password if one was used.  If privacy is not a concern, you can choose not to have a password; just leave the password field blank.  If you use a password, it should be one to five lowercase letters.  To delete an account, click on the name and click on the &quot;Delete&quot; button.  You must know the password (if used) to delete an account, edit an account&apos;s setup information or access the account&apos;s data.</source>
        <translation>Au lancement de Tarnwell, la fenêtre Membres s’affiche.  Si vous êtes membre, cliquez sur votre nom puis sur le bouton «&#xa0;Données&#xa0;».  Pour accéder à un compte, vous devez saisir son mot de passe s’il en a un.  Si la confidentialité ne vous importe pas, vous pouvez vous passer de mot de passe ; laissez simplement le champ du mot de passe vide.  Un mot de passe doit compter une à cinq lettres minuscules.  Pour supprimer un compte, cliquez sur le nom puis sur le bouton «&#xa0;Supprimer&#xa0;».  Vous devez connaître le mot de passe (s’il y en a un) pour supprimer un compte, modifier ses informations ou accéder à ses données.</translation>
    </message>
    <message>
        <source>To create an account, click on the &quot;New&quot; button, enter data in the fields and click on the &quot;OK&quot; button.  If you start to create an account and wish to cancel, leave the &quot;First Name&quot; field blank and click on the &quot;OK&quot; button.  Your height may be entered in feet and inches or just in inches (e.g., 5 feet 11.5 inches, or 71.5 inches).  The Height/Weight Table for Adults is displayed in inches.  (The Age/Weight Table for Youth is displayed in months [two to twenty years].)</source>
        <translation>Pour créer un compte, cliquez sur le bouton «&#xa0;Nouveau&#xa0;», remplissez les champs et cliquez sur le bouton «&#xa0;OK&#xa0;».  Si vous commencez à créer un compte et voulez annuler, laissez le champ «&#xa0;Prénom&#xa0;» vide et cliquez sur le bouton «&#xa0;OK&#xa0;».  Votre taille peut être saisie en pieds et pouces ou seulement en pouces (par ex. 5&#xa0;pieds 11,5&#xa0;pouces ou 71,5&#xa0;pouces).  La table taille/poids pour adultes est affichée en pouces.  (La table âge/poids pour jeunes est affichée en mois [de deux à vingt ans].)</translation>
    </message>
    <message>
        <source>In the Member Data window, each row is a separate entry.  Enter a weight and optional comments and click on the &quot;Add Data&quot; button.  The date is entered automatically.  To edit a cell&apos;s data, click on it to select the row, pause, click again to highlight the cell, edit the cell and click on the &quot;Enter&quot; key.  Each row could be a new date; you could also have several rows for a single day and you could have no rows for many days.</source>
        <translation>Dans la fenêtre Données du membre, chaque ligne est une entrée distincte.  Saisissez un poids et, si vous le souhaitez, un commentaire, puis cliquez sur le bouton «&#xa0;Ajouter&#xa0;».  La date est saisie automatiquement.  Pour modifier une cellule, cliquez dessus pour sélectionner la ligne, attendez un instant, cliquez de nouveau pour sélectionner la cellule, modifiez-la et appuyez sur la touche Entrée.  Chaque ligne peut avoir une nouvelle date ; vous pouvez aussi avoir plusieurs lignes pour un même jour, ou aucune ligne pendant plusieurs jours.</translation>
    </message>
    <message>
        <source>To delete a row, click on the row and then click on the &quot;Delete Row&quot; button.</source>
        <translation>Pour supprimer une ligne, cliquez sur la ligne puis sur le bouton «&#xa0;Supprimer la ligne&#xa0;».</translation>
    </message>
    <message>
        <source>Three color indicators are provided.  The One Row Trend indicator compares the last weight reading with the next-to-last weight reading.  If the last reading is lower than the row before, the indicator is Green and &quot;Down&quot; is displayed.  If the last reading is the same as the row before, the indicator is Yellow and &quot;Stable&quot; is displayed.  If the last reading is higher than the row before, the indicator is Red and &quot;Up&quot; is displayed.  The two other color indicators compare the last reading to an average of the last seven and thirty rows.  If there are insufficient readings to calculate the average, the indicator is gray.</source>
        <translation>Trois indicateurs de couleur sont fournis.  L’indicateur de la dernière ligne compare la dernière mesure à l’avant-dernière.  Si la dernière mesure est plus basse que la précédente, l’indicateur est vert et affiche «&#xa0;Baisse&#xa0;».  Si elle est égale, l’indicateur est jaune et affiche «&#xa0;Stable&#xa0;».  Si elle est plus haute, l’indicateur est rouge et affiche «&#xa0;Hausse&#xa0;».  Les deux autres indicateurs comparent la dernière mesure à la moyenne des sept et des trente dernières lignes.  S’il n’y a pas assez de mesures pour calculer la moyenne, l’indicateur est gris.</translation>
    </message>
    <message>
        <source>The lower slider shows how the last reading compares to the weight goal you entered when you made your account.  The upper slider shows how the last reading compares to your &quot;ideal&quot; weight.  If you are looking at an adult&apos;s data, the Blue line designates Underweight, the Yellow line designates Overweight, and the Red line designates Obese.  The Normal range (no color) is &quot;ideal&quot; weight +/- 10%.  The Overweight range is from &quot;ideal&quot; weight + 10% to &quot;ideal&quot; weight + 36%. The Obese range starts at &quot;ideal&quot; weight + 36%.</source>
        <translation>Le curseur du bas montre où se situe la dernière mesure par rapport au poids visé saisi à la création de votre compte.  Le curseur du haut montre où elle se situe par rapport à votre poids «&#xa0;idéal&#xa0;».  Pour les données d’un adulte, la ligne bleue indique l’insuffisance pondérale, la ligne jaune le surpoids et la ligne rouge l’obésité.  La zone normale (sans couleur) est le poids «&#xa0;idéal&#xa0;» +/- 10 %.  La zone de surpoids va du poids «&#xa0;idéal&#xa0;» + 10 % au poids «&#xa0;idéal&#xa0;» + 36 %. La zone d’obésité commence au poids «&#xa0;idéal&#xa0;» + 36 %.</translation>
    </message>
    <message>
        <source>If you are looking at a youth&apos;s data, ranges are not shown because there is no hard and fast rule.  For youth, it is best to look at age-lbs graphs to determine if a youth is Underweight, Normal, Overweight, or Obese.  For youth, the &quot;ideal&quot; weight shown is the 50th percentile weight for that age.</source>
        <translation>Pour les données d’un jeune, les zones ne sont pas affichées, car il n’existe pas de règle absolue.  Pour les jeunes, mieux vaut consulter des courbes âge-poids pour savoir si un jeune est en insuffisance pondérale, normal, en surpoids ou obèse.  Pour les jeunes, le poids «&#xa0;idéal&#xa0;» affiché est le poids du 50e percentile pour cet âge.</translation>
    </message>
    <message>
        <source>The &quot;ideal&quot; weight displayed is derived from two Weight Table windows (one for adults and one for youth), which can be accessed from the menu bar.  Surprisingly, there is no total agreement on what the &quot;ideal&quot; weight should be.  If you click on a member&apos;s name and then open a Weight Table window, the corresponding row is highlighted.  Several links to Internet sites are provided.  If you do not agree with table weights, you can double-click on the &quot;lb&quot; cells and enter new values.  Note: The Height/Weight Table for Adults includes &quot;ideal&quot; weights for heights from 48 inches to 95 inches for adult men and women.  The Age/Weight Table for Youth includes &quot;ideal&quot; weights for youth ages from two to twenty years.  You can revert to the default table weights by clicking on the &quot;Use Default Table&quot; button.</source>
        <translation>Le poids «&#xa0;idéal&#xa0;» affiché vient de deux fenêtres de tables des poids (une pour les adultes, une pour les jeunes), accessibles depuis la barre de menus.  Étonnamment, il n’y a pas d’accord complet sur ce que devrait être le poids «&#xa0;idéal&#xa0;».  Si vous cliquez sur le nom d’un membre puis ouvrez une table des poids, la ligne correspondante est mise en évidence.  Plusieurs liens vers des sites Internet sont fournis.  Si vous n’êtes pas d’accord avec les poids de la table, vous pouvez double-cliquer sur les cellules «&#xa0;lb&#xa0;» et saisir de nouvelles valeurs.  Remarque&#xa0;: la table taille/poids pour adultes contient des poids «&#xa0;idéaux&#xa0;» pour des tailles de 48 à 95&#xa0;pouces, pour les hommes et les femmes adultes.  La table âge/poids pour jeunes contient des poids «&#xa0;idéaux&#xa0;» pour les jeunes de deux à vingt ans.  Vous pouvez revenir aux poids par défaut en cliquant sur le bouton «&#xa0;Valeurs par défaut&#xa0;».</translation>
    </message>
    <message>
        <source>You can review status for a row by clicking on the row.  Using the cursor up/down keys is not equivalent to clicking on a row.</source>
        <translation>Vous pouvez revoir l’état d’une ligne en cliquant dessus.  Les touches fléchées haut et bas n’équivalent pas à un clic sur une ligne.</translation>
    </message>
    <message>
        <source>When you close Tarnwell, Unit choice, Member accounts, Member data and Weight Tables data are saved automatically.</source>
        <translation>À la fermeture de Tarnwell, le choix des unités, les comptes des membres, leurs données et les tables des poids sont enregistrés automatiquement.</translation>
    </message>
    <message>
        <source>This Help information may be printed.  Use File &gt; Print Help from the Help menu bar.</source>
        <translation>Cette aide peut être imprimée.  Utilisez Fichier &gt; Imprimer l’aide dans la barre de menus de l’aide.</translation>
    </message>
    <message>
        <source>Tarnwell Help</source>
        <translation>Aide de Tarnwell</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimer l’aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>before restoring the snapshot of %1</source>
        <translation>avant de restaurer l’instantané du %1</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>before merging another computer&apos;s changes</source>
        <translation>avant de fusionner les modifications d&apos;un autre ordinateur</translation>
    </message>
    <message>
        <source>the version of %1 from %2, merged</source>
        <translation>la version de %1 venant de %2, fusionnée</translation>
    </message>
    <message>
        <source>before using the household in %1</source>
        <translation>avant d&apos;utiliser le foyer de %1</translation>
    </message>
    <message>
        <source>before moving the household to %1</source>
        <translation>avant de déplacer le foyer vers %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>The choice of folder could not be kept in %1.</source>
        <translation>Le choix du dossier n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>In the log already</source>
        <translation>Déjà dans le journal</translation>
    </message>
    <message>
        <source>Repeated in the file</source>
        <translation>Répété dans le fichier</translation>
    </message>
    <message>
        <source>Not a plausible weight</source>
        <translation>Poids non plausible</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>livres</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as %1.</source>
        <translation>Le fichier n’est pas en UTF-8&#xa0;: il a été lu comme %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n readings will be added, each in its place by date.</source>
        <translation>
            <numerusform>%n mesure sera ajoutée, à sa place selon la date.</numerusform>
            <numerusform>%n mesures seront ajoutées, chacune à sa place selon la date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will not be imported:</source>
        <translation>
            <numerusform>%n ligne ne sera pas importée&#xa0;:</numerusform>
            <numerusform>%n lignes ne seront pas importées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>  line %1: %2 (%3)</source>
        <translation>  ligne %1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>Read as: %1.</source>
        <translation>Lu comme : %1.</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>stones</source>
        <translation>stones</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Weights in the &amp;file:</source>
        <translation>Poids dans le &amp;fichier :</translation>
    </message>
    <message>
        <source>as you chose</source>
        <translation>selon votre choix</translation>
    </message>
    <message numerus="yes">
        <source>%n readings are in the log already (the same day and weight) and are left out.</source>
        <translation>
            <numerusform>%n mesure est déjà dans le journal (même jour, même poids) et est laissée de côté.</numerusform>
            <numerusform>%n mesures sont déjà dans le journal (même jour, même poids) et sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings repeat an earlier one of the file and are left out.</source>
        <translation>
            <numerusform>%n mesure répète une mesure précédente du fichier et est laissée de côté.</numerusform>
            <numerusform>%n mesures répètent des mesures précédentes du fichier et sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings are not plausible weights in this unit and are left out.</source>
        <translation>
            <numerusform>%n mesure n’est pas un poids plausible dans cette unité et est laissée de côté.</numerusform>
            <numerusform>%n mesures ne sont pas des poids plausibles dans cette unité et sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Readings</source>
        <translation>
            <numerusform>Ajouter %n mesure</numerusform>
            <numerusform>Ajouter %n mesures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Doubtful: this reading is far from the trend, so it plays no part in the trend or the projection until the next two readings come near it.</source>
        <translation>Douteuse : cette mesure est loin de la tendance ; elle ne compte ni dans la tendance ni dans la projection tant que les deux mesures suivantes ne s’en approchent pas.</translation>
    </message>
</context>
<context>
    <name>MemberChecks</name>
    <message>
        <source>Height must be greater than %1 cm and not greater than %2 cm.</source>
        <translation>La taille doit être supérieure à %1&#xa0;cm et ne pas dépasser %2&#xa0;cm.</translation>
    </message>
    <message>
        <source>Height must be greater than 4 feet and not greater than 7 feet 11 inches.</source>
        <translation>La taille doit être supérieure à 4&#xa0;pieds et ne pas dépasser 7&#xa0;pieds 11&#xa0;pouces.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than 500 lbs.</source>
        <translation>Le poids visé ne doit pas dépasser 500&#xa0;lb.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than %1.</source>
        <translation>Le poids visé ne doit pas dépasser %1.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;, &quot;\&quot;, tabs or line breaks.  Please type the name with letters, spaces and hyphens.</source>
        <translation>Un nom ne peut contenir ni «&#xa0;/&#xa0;», ni «&#xa0;\&#xa0;», ni tabulation, ni saut de ligne.  Veuillez saisir le nom avec des lettres, des espaces et des traits d’union.</translation>
    </message>
    <message>
        <source>Sorry, that name has already been taken.  Try another name.</source>
        <translation>Désolé, ce nom est déjà pris.  Essayez un autre nom.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format.</source>
        <translation>La date de naissance doit avoir le format AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>The birthday you entered is in the future.  Try again!</source>
        <translation>La date de naissance saisie est dans le futur.  Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Youths must be at least 24 months old and not more than 20 years old.</source>
        <translation>Les jeunes doivent avoir au moins 24 mois et pas plus de 20 ans.</translation>
    </message>
    <message>
        <source>If you enter height all in inches, then the FT field must be 0.</source>
        <translation>Si vous saisissez la taille en pouces seulement, le champ «&#xa0;pi&#xa0;» doit valoir 0.</translation>
    </message>
    <message>
        <source>Sex must be %1</source>
        <translation>Le sexe doit être %1</translation>
    </message>
    <message>
        <source>Please fill in all fields.</source>
        <translation>Veuillez remplir tous les champs.</translation>
    </message>
    <message>
        <source>Please choose another password: one to five of the letters a to z.</source>
        <translation>Veuillez choisir un autre mot de passe&#xa0;: une à cinq des lettres a à z.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format</source>
        <translation>La date de naissance doit avoir le format AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Youths must be between 2 and 20 years old.</source>
        <translation>Les jeunes doivent avoir entre 2 et 20 ans.</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter typed in the sex field for male</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the letter typed in the sex field for female</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, each explained</comment>
        <translation>%1 (homme) / %2 (femme)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, in a short caption</comment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>MemberList</name>
    <message>
        <source>changes to the members that could not be saved</source>
        <translation>modifications des membres qui n’ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>before deleting member %1</source>
        <translation>avant de supprimer le membre %1</translation>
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
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Ft</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jeune</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Poids visé</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>MemberUnits</name>
    <message>
        <source>The units could not be saved in %1.</source>
        <translation>Les unités n’ont pas pu être enregistrées dans %1.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move Readings</source>
        <translation>Déplacer des mesures</translation>
    </message>
    <message>
        <source>Readings to move</source>
        <translation>Mesures à déplacer</translation>
    </message>
    <message>
        <source>Member to move them to</source>
        <translation>Membre vers lequel les déplacer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move to:</source>
        <translation>Déplacer vers&#xa0;:</translation>
    </message>
    <message>
        <source>Tick the readings that belong to another member:</source>
        <translation>Cochez les mesures qui appartiennent à un autre membre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>OpenMember</name>
    <message>
        <source>The name cannot be used for a log file.</source>
        <translation>Ce nom ne peut pas servir de nom de fichier de journal.</translation>
    </message>
    <message>
        <source>changes to the log of %1 that could not be saved</source>
        <translation>modifications du journal de %1 qui n’ont pas pu être enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>before importing %n readings from %1</source>
        <translation>
            <numerusform>avant d’importer %n mesure depuis %1</numerusform>
            <numerusform>avant d’importer %n mesures depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>before deleting the reading %1 %2 of %3</source>
        <translation>avant de supprimer la mesure %1 %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>before moving %n readings from %1 to %2</source>
        <translation>
            <numerusform>avant de déplacer %n mesure de %1 vers %2</numerusform>
            <numerusform>avant de déplacer %n mesures de %1 vers %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>The palette file %1 cannot be read.</source>
        <translation>Le fichier de palette %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The palette file %1 names no colour.</source>
        <translation>Le fichier de palette %1 ne nomme aucune couleur.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Member password (lower-case)</source>
        <translation>Mot de passe du membre (minuscules)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incorrect - Try Again</source>
        <translation>Incorrect – réessayez</translation>
    </message>
    <message numerus="yes">
        <source>Try again in %n seconds.</source>
        <translation>
            <numerusform>Réessayez dans %n seconde.</numerusform>
            <numerusform>Réessayez dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Nothing can be printed: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>Rien ne peut être imprimé : une partie de Tarnwell manque ou est endommagée (%1).  Réinstallez Tarnwell.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed.</source>
        <translation>Le dossier %1 ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, far more than any Tarnwell file.</source>
        <translation>Il dépasse %1 Mo, bien plus que tout fichier de Tarnwell.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Un dossier de ce nom gêne.</translation>
    </message>
    <message>
        <source>The snapshot is no longer there.</source>
        <translation>L’instantané n’existe plus.</translation>
    </message>
    <message>
        <source>The copy differs from the original.</source>
        <translation>La copie diffère de l&apos;original.</translation>
    </message>
    <message>
        <source>The file changed while it was being written.</source>
        <translation>Le fichier a changé pendant son écriture.</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>Internet References</source>
        <translation>Références Internet</translation>
    </message>
    <message>
        <source>Here are three &quot;ideal weight&quot; references available on the Internet.</source>
        <translation>Voici trois références sur le «&#xa0;poids idéal&#xa0;» disponibles sur Internet.</translation>
    </message>
    <message>
        <source>Reference 1</source>
        <translation>Référence 1</translation>
    </message>
    <message>
        <source>Reference 2</source>
        <translation>Référence 2</translation>
    </message>
    <message>
        <source>Reference 3</source>
        <translation>Référence 3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Weekly rate</source>
        <translation>Rythme hebdomadaire</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Weight report for %1: %2</source>
        <translation>Rapport de poids de %1 : %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Weight report for %1</source>
        <translation>Rapport de poids de %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <source>Range: %1, from %2 to %3</source>
        <translation>Période : %1, du %2 au %3</translation>
    </message>
    <message>
        <source>Range: %1, no dated readings</source>
        <translation>Période : %1, aucune mesure datée</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>female</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 ft %2 in</source>
        <translation>%1 pi %2 po</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Poids idéal</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>For a child or teenager the BMI is read against percentiles for age and sex, which the program&apos;s tables do not give; the ideal weight above comes from the youth table.</source>
        <translation>Pour un enfant ou un adolescent, l&apos;IMC se lit selon des percentiles par âge et sexe, que les tables du programme ne donnent pas ; le poids idéal ci-dessus vient de la table des jeunes.</translation>
    </message>
    <message>
        <source>%1 (from the last reading, %2, and the height)</source>
        <translation>%1 (d&apos;après la dernière mesure, %2, et la taille)</translation>
    </message>
    <message>
        <source>not known (it needs the height and a reading)</source>
        <translation>inconnu (il faut la taille et une mesure)</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful, left out of the figures</source>
        <translation>
            <numerusform>%n douteuse, non comptée dans les chiffres</numerusform>
            <numerusform>%n douteuses, non comptées dans les chiffres</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Résumé mensuel</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>%1 (%2 doubtful)</source>
        <translation>%1 (%2 douteuses)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Poids (%1)</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Readings of the last twelve months; the monthly summary covers the earlier ones</source>
        <translation>Mesures des douze derniers mois ; le résumé mensuel couvre les précédentes</translation>
    </message>
    <message>
        <source>%1 (doubtful)</source>
        <translation>%1 (douteuse)</translation>
    </message>
    <message>
        <source>Rows without a weight that could be read</source>
        <translation>Lignes sans poids lisible</translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message>
        <source>Restore from Snapshot</source>
        <translation>Restaurer un instantané</translation>
    </message>
    <message>
        <source>Tarnwell keeps a snapshot of all its files before the first change of each day and before every change that removes data.  Choose a snapshot to see what restoring it would change.</source>
        <translation>Tarnwell fait un instantané de tous ses fichiers avant la première modification de chaque jour et avant chaque modification qui supprime des données.  Choisissez un instantané pour voir ce que sa restauration changerait.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>What restoring would change</source>
        <translation>Ce que la restauration changerait</translation>
    </message>
    <message>
        <source>There are no snapshots yet.</source>
        <translation>Il n’y a pas encore d’instantané.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>%1 comes back.</source>
        <translation>%1 revient.</translation>
    </message>
    <message>
        <source>%1 is removed.</source>
        <translation>%1 est supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n readings now, %2 after restoring.</source>
        <translation>
            <numerusform>%1&#xa0;: %n mesure maintenant, %2 après restauration.</numerusform>
            <numerusform>%1&#xa0;: %n mesures maintenant, %2 après restauration.</numerusform>
        </translation>
    </message>
    <message>
        <source>The members and their readings are the same as now; the weight tables and the rest of the data are put back as they were.</source>
        <translation>Les membres et leurs mesures sont les mêmes qu’aujourd’hui ; les tables des poids et le reste des données sont remis comme ils étaient.</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1?  What is there now is kept in a new snapshot first, and any open log is closed.</source>
        <translation>Restaurer l’instantané du %1&#xa0;?  L’état actuel est d’abord gardé dans un nouvel instantané, et tout journal ouvert est fermé.</translation>
    </message>
    <message>
        <source>%1: a password is set.</source>
        <translation>%1&#xa0;: un mot de passe est défini.</translation>
    </message>
    <message>
        <source>%1: the password changes.</source>
        <translation>%1&#xa0;: le mot de passe change.</translation>
    </message>
    <message>
        <source>%1: the password is removed.</source>
        <translation>%1&#xa0;: le mot de passe est supprimé.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1: goal %2 now, %3 after restoring.</source>
        <translation>%1&#xa0;: poids visé %2 maintenant, %3 après restauration.</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message numerus="yes">
        <source>%1 (%n readings)</source>
        <translation>
            <numerusform>%1 (%n mesure)</numerusform>
            <numerusform>%1 (%n mesures)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Members and readings</source>
        <translation>Membres et mesures</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>before the first change of the day</source>
        <translation>avant la première modification du jour</translation>
    </message>
    <message>
        <source>Tarnwell&apos;s version of %1, set aside for the one another program wrote</source>
        <translation>version de %1 selon Tarnwell, mise de côté pour celle d’un autre programme</translation>
    </message>
    <message>
        <source>before writing over %1, changed by another program</source>
        <translation>avant d’écraser %1, modifié par un autre programme</translation>
    </message>
</context>
<context>
    <name>SpellHighlighter</name>
    <message>
        <source>en_US</source>
        <extracomment>The name of this language&apos;s hunspell dictionary, as its files are named without .aff or .dic (de_DE, fr_FR...).</extracomment>
        <translation>fr_FR</translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>Members from %1: %2.</source>
        <translation>Membres venant de %1 : %2.</translation>
    </message>
    <message>
        <source>Members changed as on %1: %2.</source>
        <translation>Membres modifiés comme sur %1 : %2.</translation>
    </message>
    <message>
        <source>Members deleted on one computer are deleted: %1.</source>
        <translation>Les membres supprimés sur un ordinateur sont supprimés : %1.</translation>
    </message>
    <message>
        <source>%1 was deleted on one computer and changed on the other, and is kept.</source>
        <translation>%1 a été supprimé sur un ordinateur et modifié sur l&apos;autre, et est conservé.</translation>
    </message>
    <message>
        <source>%1 was changed on both computers.</source>
        <translation>%1 a été modifié sur les deux ordinateurs.</translation>
    </message>
    <message>
        <source>another computer on %1</source>
        <translation>un autre ordinateur le %1</translation>
    </message>
    <message>
        <source>the computer %1 on %2</source>
        <translation>l&apos;ordinateur %1 le %2</translation>
    </message>
    <message>
        <source>Members&apos; units</source>
        <translation>Unités des membres</translation>
    </message>
    <message>
        <source>Adult weight table</source>
        <translation>Table des poids pour adultes</translation>
    </message>
    <message>
        <source>Youth weight table</source>
        <translation>Table des poids pour jeunes</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from %2.</source>
        <translation>
            <numerusform>Journal de %1 : %n mesure venant de %2.</numerusform>
            <numerusform>Journal de %1 : %n mesures venant de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from this computer.</source>
        <translation>
            <numerusform>Journal de %1 : %n mesure de cet ordinateur.</numerusform>
            <numerusform>Journal de %1 : %n mesures de cet ordinateur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed as on %2.</source>
        <translation>
            <numerusform>Journal de %1 : %n mesure modifiée comme sur %2.</numerusform>
            <numerusform>Journal de %1 : %n mesures modifiées comme sur %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings deleted on one computer are deleted.</source>
        <translation>
            <numerusform>Journal de %1 : %n mesure supprimée sur un ordinateur est supprimée.</numerusform>
            <numerusform>Journal de %1 : %n mesures supprimées sur un ordinateur sont supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed differently on both computers are kept in both versions.</source>
        <translation>
            <numerusform>Journal de %1 : %n mesure modifiée différemment sur les deux ordinateurs est gardée dans ses deux versions.</numerusform>
            <numerusform>Journal de %1 : %n mesures modifiées différemment sur les deux ordinateurs sont gardées dans leurs deux versions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values from %2.</source>
        <translation>
            <numerusform>%1 : %n valeur venant de %2.</numerusform>
            <numerusform>%1 : %n valeurs venant de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values changed differently on both computers keep this computer&apos;s.</source>
        <translation>
            <numerusform>%1 : %n valeur modifiée différemment sur les deux ordinateurs garde celle de cet ordinateur.</numerusform>
            <numerusform>%1 : %n valeurs modifiées différemment sur les deux ordinateurs gardent celles de cet ordinateur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>changes to a weight table that could not be saved</source>
        <translation>modifications d’une table des poids qui n’ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>before putting back the default adult table</source>
        <translation>avant de remettre la table par défaut des adultes</translation>
    </message>
    <message>
        <source>before putting back the default youth table</source>
        <translation>avant de remettre la table par défaut des jeunes</translation>
    </message>
</context>
<context>
    <name>TrackerFormats</name>
    <message>
        <source>the date or time cannot be read</source>
        <translation>la date ou l’heure est illisible</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>le poids est illisible</translation>
    </message>
    <message>
        <source>the file is damaged or cut off here; nothing after it is read</source>
        <translation>le fichier est endommagé ou tronqué à cet endroit ; rien n’est lu au-delà</translation>
    </message>
    <message>
        <source>no line with the day comes before this reading</source>
        <translation>aucune ligne indiquant le jour ne précède cette mesure</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Weight (kg)</source>
        <translation>Poids (kg)</translation>
    </message>
    <message>
        <source>Weight (st lb)</source>
        <translation>Poids (st lb)</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Poids (lb)</translation>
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
        <translation>« %1 » n’est pas un poids en kilogrammes.  Saisissez-le par exemple sous la forme 70,5 ou 70.5.</translation>
    </message>
    <message>
        <source>The pounds after the stones must be below 14: 14 lb is another stone.</source>
        <translation>Les livres après les stones doivent être inférieures à 14 : 14&#xa0;lb font un stone de plus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight in stones.  Type it as, for example, 10 st 5 or 10 5 (10 stones 5 pounds), or 10.5 for ten and a half stones.</source>
        <translation>« %1 » n’est pas un poids en stones.  Saisissez-le par exemple sous la forme 10&#xa0;st 5 ou 10 5 (10 stones 5&#xa0;livres), ou 10,5 pour dix stones et demi.</translation>
    </message>
    <message>
        <source>A weight must not be more than %1.</source>
        <translation>Un poids ne doit pas dépasser %1.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Units for new members:</source>
        <translation>Unités des nouveaux membres&#xa0;:</translation>
    </message>
    <message>
        <source>Units for %1:</source>
        <translation>Unités de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Pounds (lb)</source>
        <translation>Livres (lb)</translation>
    </message>
    <message>
        <source>Kilograms (kg)</source>
        <translation>Kilogrammes (kg)</translation>
    </message>
    <message>
        <source>Stones and pounds (st lb)</source>
        <translation>Stones et livres (st lb)</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Pieds et pouces</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Poids&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UpdateDoc</name>
    <message>
        <source>Version </source>
        <translation>La version </translation>
    </message>
    <message>
        <source> is now available. </source>
        <translation> est disponible. </translation>
    </message>
    <message>
        <source>(You are using version </source>
        <translation>(Vous utilisez la version </translation>
    </message>
    <message>
        <source>.) </source>
        <translation>.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. </source>
        <translation>C’est une mise à niveau gratuite. </translation>
    </message>
    <message>
        <source>Would you like to automatically download </source>
        <translation>Voulez-vous télécharger automatiquement </translation>
    </message>
    <message>
        <source>this update (using your web browser)?</source>
        <translation>cette mise à jour (avec votre navigateur)&#xa0;?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. </source>
        <translation>C’est une mise à niveau payante. </translation>
    </message>
    <message>
        <source>the trial version (using your web browser)?</source>
        <translation>la version d’essai (avec votre navigateur)&#xa0;?</translation>
    </message>
    <message>
        <source>There was a communication error </source>
        <translation>Une erreur de communication est survenue </translation>
    </message>
    <message>
        <source>with the website. Please try </source>
        <translation>avec le site web. Veuillez réessayer </translation>
    </message>
    <message>
        <source>again later. (Code: </source>
        <translation>plus tard. (Code&#xa0;: </translation>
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
        <translation>L’entrée du mot de passe de %1 dans le fichier des membres est endommagée (« %2 ») : aucun mot de passe ne peut être vérifié.

Pour la réparer, restaurez le fichier des membres depuis un instantané (Fichier &gt; Restaurer un instantané...), ou ouvrez %3 dans un éditeur de texte et écrivez 90807 (pas de mot de passe) à la place de « %2 » sur la ligne de %1 ; donnez ensuite à %1 un nouveau mot de passe avec « Changer le mot de passe ».</translation>
    </message>
</context>
<context>
    <name>WeightTable1</name>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Women lb</source>
        <translation>Femmes lb</translation>
    </message>
    <message>
        <source>Men lb</source>
        <translation>Hommes lb</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Women kg</source>
        <translation>Femmes kg</translation>
    </message>
    <message>
        <source>Men kg</source>
        <translation>Hommes kg</translation>
    </message>
    <message>
        <source>Women st lb</source>
        <translation>Femmes st lb</translation>
    </message>
    <message>
        <source>Men st lb</source>
        <translation>Hommes st lb</translation>
    </message>
</context>
<context>
    <name>WeightTable2</name>
    <message>
        <source>Years</source>
        <translation>Ans</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Girls lb</source>
        <translation>Filles lb</translation>
    </message>
    <message>
        <source>Boys lb</source>
        <translation>Garçons lb</translation>
    </message>
    <message>
        <source>Girls kg</source>
        <translation>Filles kg</translation>
    </message>
    <message>
        <source>Boys kg</source>
        <translation>Garçons kg</translation>
    </message>
    <message>
        <source>Girls st lb</source>
        <translation>Filles st lb</translation>
    </message>
    <message>
        <source>Boys st lb</source>
        <translation>Garçons st lb</translation>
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
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A change to the %1</source>
        <translation>Une modification de la %1</translation>
    </message>
    <message>
        <source>Height/Weight Table</source>
        <translation>Table taille/poids</translation>
    </message>
    <message>
        <source>Age/Weight Table</source>
        <translation>Table âge/poids</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Down</source>
        <translation>Baisse</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hausse</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Données du membre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Poids (lb)</translation>
    </message>
    <message>
        <source>Free-Form Comment (body fat ratio, sugar level, exercise, diet, health, etc.)</source>
        <translation>Commentaire libre (masse grasse, glycémie, exercice, régime, santé, etc.)</translation>
    </message>
    <message>
        <source>Weight log</source>
        <translation>Journal du poids</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Poids&#xa0;:</translation>
    </message>
    <message>
        <source>Weight, pounds</source>
        <translation>Poids, livres</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Add Data to Table</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Weight chart, trend and goal projection (Ctrl+G)</source>
        <translation>Graphique du poids, tendance et projection (Ctrl+G)</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Déplacer des mesures vers un autre membre...</translation>
    </message>
    <message>
        <source> Last Row Trend</source>
        <translation> Dernière ligne</translation>
    </message>
    <message>
        <source> 7 Row Trend</source>
        <translation> Sur 7 lignes</translation>
    </message>
    <message>
        <source> 30 Row Trend</source>
        <translation> Sur 30 lignes</translation>
    </message>
    <message>
        <source>Last reading against the ideal weight</source>
        <translation>Dernière mesure par rapport au poids idéal</translation>
    </message>
    <message>
        <source>Ideal Weight</source>
        <translation>Poids idéal</translation>
    </message>
    <message>
        <source>Last reading against the weight goal</source>
        <translation>Dernière mesure par rapport au poids visé</translation>
    </message>
    <message>
        <source>My Weight Goal</source>
        <translation>Mon poids visé</translation>
    </message>
    <message>
        <source>UW</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OW</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Obèse</translation>
    </message>
    <message>
        <source>Weight, kilograms</source>
        <translation>Poids, kilogrammes</translation>
    </message>
    <message>
        <source>Weight, stones and pounds</source>
        <translation>Poids, stones et livres</translation>
    </message>
    <message>
        <source>There is no other member to move readings to.</source>
        <translation>Il n’y a aucun autre membre vers qui déplacer des mesures.</translation>
    </message>
    <message>
        <source>Enter %1&apos;s password</source>
        <translation>Saisissez le mot de passe de %1</translation>
    </message>
    <message>
        <source>not enough readings</source>
        <translation>pas assez de mesures</translation>
    </message>
    <message>
        <source>Age must be between 2 and 20 years.</source>
        <translation>L’âge doit être compris entre 2 et 20 ans.</translation>
    </message>
    <message>
        <source>Member is not considered a youth (2 to 240 months old).  Please edit member&apos;s account to be adult (uncheck the Youth checkbox).</source>
        <translation>Ce membre n’est pas considéré comme jeune (2 à 240 mois).  Veuillez modifier son compte pour en faire un adulte (décochez la case Jeune).</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete that row?</source>
        <translation>Voulez-vous vraiment supprimer cette ligne&#xa0;?</translation>
    </message>
    <message>
        <source>The last change to the log of %1</source>
        <translation>La dernière modification du journal de %1</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n’est disponible.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
</context>
</TS>
