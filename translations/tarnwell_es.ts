<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Developed by
The Tarn team

Sr. Beta Tester
Our families</source>
        <translation>Desarrollado por
The Tarn team

Probador beta
Nuestras familias</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>A change to the members</source>
        <translation>Un cambio en los miembros</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>Height, centimetres</source>
        <translation>Altura, centímetros</translation>
    </message>
    <message>
        <source>Height, inches</source>
        <translation>Altura, pulgadas</translation>
    </message>
    <message>
        <source>Lbs.</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight goal, pounds</source>
        <translation>Peso objetivo, libras</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Weight goal, kilograms</source>
        <translation>Peso objetivo, kilogramos</translation>
    </message>
    <message>
        <source>St lb</source>
        <translation>St lb</translation>
    </message>
    <message>
        <source>Weight goal, stones and pounds</source>
        <translation>Peso objetivo, stones y libras</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>First, click on a member row!</source>
        <translation>¡Primero haga clic en la fila de un miembro!</translation>
    </message>
    <message>
        <source>The name %1 cannot be used for a log file, so this member cannot be opened.  Please create the member again with a name of letters, spaces and hyphens.</source>
        <translation>El nombre %1 no puede usarse para un archivo de registro, así que este miembro no puede abrirse.  Cree el miembro de nuevo con un nombre de letras, espacios y guiones.</translation>
    </message>
    <message>
        <source>Enter member&apos;s password</source>
        <translation>Escriba la contraseña del miembro</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Type current password</source>
        <translation>Escriba la contraseña actual</translation>
    </message>
    <message>
        <source>Do you really want to remove member %1?</source>
        <translation>¿Seguro que quiere eliminar al miembro %1?</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>Retype new password</source>
        <translation>Repita la contraseña nueva</translation>
    </message>
    <message>
        <source>That member&apos;s account was changed or removed meanwhile, so nothing was saved.  Please try again.</source>
        <translation>La cuenta de ese miembro se cambió o se eliminó mientras tanto, así que no se guardó nada.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>        First Name</source>
        <translation>        Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>  FT        IN</source>
        <translation>  pies      pulg.</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>If you are a member, click on your name and then click on the &quot;Member Data&quot; button.  If you want to be a member, click on the &quot;New&quot; button, fill out the  fields and click on the &quot;OK&quot; button.</source>
        <translation>Si es miembro, haga clic en su nombre y después en el botón «Datos».  Si quiere ser miembro, haga clic en el botón «Nuevo», rellene los campos y haga clic en el botón «Aceptar».</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Sex, %1</source>
        <translation>Sexo, %1</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Height, feet</source>
        <translation>Altura, pies</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Joven</translation>
    </message>
    <message>
        <source>1-5 letters</source>
        <translation>1-5 letras</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Birthday, YYYY-MM-DD</source>
        <translation>Fecha de nacimiento, AAAA-MM-DD</translation>
    </message>
    <message>
        <source>ages 2 to 20</source>
        <translation>de 2 a 20 años</translation>
    </message>
    <message>
        <source>Youth, ages 2 to 20</source>
        <translation>Joven, de 2 a 20 años</translation>
    </message>
    <message>
        <source>Wt Goal:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>Password, 1 to 5 letters</source>
        <translation>Contraseña, 1 a 5 letras</translation>
    </message>
    <message>
        <source>1 to 5 lowercase letters</source>
        <translation>1 a 5 letras minúsculas</translation>
    </message>
    <message>
        <source>New password for %1:</source>
        <translation>Nueva contraseña para %1:</translation>
    </message>
    <message>
        <source>A name may hold up to 16 letters, digits, spaces and marks such as - and &apos;.  Emoji cannot be typed here.</source>
        <translation>Un nombre puede tener hasta 16 letras, cifras, espacios y signos como - y &apos;.  Aquí no se pueden escribir emoji.</translation>
    </message>
    <message>
        <source>Remove %1&apos;s password?</source>
        <translation>¿Quitar la contraseña de %1?</translation>
    </message>
    <message>
        <source>%1 no longer has a password.</source>
        <translation>%1 ya no tiene contraseña.</translation>
    </message>
    <message>
        <source>%1&apos;s password was changed.</source>
        <translation>Se cambió la contraseña de %1.</translation>
    </message>
    <message>
        <source>%1 now has a password.</source>
        <translation>%1 ya tiene contraseña.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Tarnwell cannot write in the folder %1, so changes cannot be saved.

%2</source>
        <translation>Tarnwell no puede escribir en la carpeta %1, así que los cambios no se podrán guardar.

%2</translation>
    </message>
    <message>
        <source>Tarnwell is already running, but it does not answer.  If none of its windows can be seen, end it and start Tarnwell again.</source>
        <translation>Tarnwell ya se está ejecutando, pero no responde.  Si no se ve ninguna de sus ventanas, ciérrelo y vuelva a iniciar Tarnwell.</translation>
    </message>
    <message>
        <source>Another program changed %1 since Tarnwell read it.

Keep Tarnwell&apos;s version (the other one is kept in a snapshot), or take the file&apos;s version (Tarnwell&apos;s change is kept in a snapshot)?</source>
        <translation>Otro programa cambió %1 desde que Tarnwell lo leyó.

¿Conservar la versión de Tarnwell (la otra se guarda en una instantánea) o tomar la versión del archivo (el cambio de Tarnwell se guarda en una instantánea)?</translation>
    </message>
    <message>
        <source>Keep Tarnwell&apos;s Version</source>
        <translation>Conservar la versión de Tarnwell</translation>
    </message>
    <message>
        <source>Take the File&apos;s Version</source>
        <translation>Tomar la versión del archivo</translation>
    </message>
    <message>
        <source>Tarnwell could not keep a snapshot of your data %1.

%2

Do you want to go on without it?</source>
        <translation>Tarnwell no pudo guardar una instantánea de sus datos %1.

%2

¿Quiere continuar sin ella?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Mover lecturas a otro miembro...</translation>
    </message>
    <message>
        <source>Restore from Snapshot...</source>
        <translation>Restaurar desde una instantánea...</translation>
    </message>
    <message>
        <source>Units...</source>
        <translation>Unidades...</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Show Weight Table for Adults</source>
        <translation>Mostrar la tabla de pesos para adultos</translation>
    </message>
    <message>
        <source>Show Weight Table for Youths</source>
        <translation>Mostrar la tabla de pesos para jóvenes</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Mostrar referencias</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>TW Help</source>
        <translation>Ayuda TW</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Tarnwell could not put the whole snapshot back.

%1

The data as it was before is in a new snapshot.</source>
        <translation>Tarnwell no pudo restaurar toda la instantánea.

%1

Los datos tal como estaban antes están en una instantánea nueva.</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>la instantánea del %1</translation>
    </message>
    <message>
        <source>a snapshot</source>
        <translation>una instantánea</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1.  The restore has now been finished.</source>
        <translation>Tarnwell se detuvo mientras restauraba %1.  La restauración ya se ha completado.</translation>
    </message>
    <message>
        <source>Tarnwell stopped while it was restoring %1, and the restore could not be finished.

%2

Some files may be as the snapshot holds them and others as they were before.  The data as it was before the restore is in the snapshot made just before it.</source>
        <translation>Tarnwell se detuvo mientras restauraba %1 y la restauración no se pudo completar.

%2

Algunos archivos pueden estar como los guarda la instantánea y otros como estaban antes.  Los datos tal como estaban antes de la restauración están en la instantánea hecha justo antes.</translation>
    </message>
    <message>
        <source>Units for %1...</source>
        <translation>Unidades de %1...</translation>
    </message>
    <message>
        <source>Data Folder...</source>
        <translation>Carpeta de datos...</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Tarnwell merged its changes:

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Otro ordenador cambió el hogar mientras estaba separado de este.  Tarnwell combinó sus cambios:

%1

Las versiones del otro ordenador se guardan en instantáneas.</translation>
    </message>
    <message>
        <source>Tarnwell could not merge every change another computer made:

%1

The copies stay where they are.</source>
        <translation>Tarnwell no pudo combinar todos los cambios de otro ordenador:

%1

Las copias se quedan donde están.</translation>
    </message>
    <message>
        <source>Another computer changed the household while apart from this one.  Merge its changes?

%1

The other computer&apos;s versions are kept in snapshots.</source>
        <translation>Otro ordenador cambió el hogar mientras estaba separado de este.  ¿Combinar sus cambios?

%1

Las versiones del otro ordenador se guardan en instantáneas.</translation>
    </message>
    <message>
        <source>%1&apos;s account was changed on this computer and on another one.  Which version should be kept?  The other is kept in a snapshot.</source>
        <translation>La cuenta de %1 se cambió en este ordenador y en otro.  ¿Qué versión se conserva?  La otra se guarda en una instantánea.</translation>
    </message>
    <message>
        <source>This Computer&apos;s</source>
        <translation>La de este ordenador</translation>
    </message>
    <message>
        <source>The Other Computer&apos;s</source>
        <translation>La del otro ordenador</translation>
    </message>
    <message>
        <source>Choose Another Folder...</source>
        <translation>Elegir otra carpeta...</translation>
    </message>
    <message>
        <source>Use the Preferences Folder</source>
        <translation>Usar la carpeta de preferencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1.

To share the household with other computers, choose a folder that a sync tool (Syncthing, Nextcloud, Dropbox) keeps.  Window places and snapshots stay on this computer.</source>
        <translation>Los archivos del hogar están en %1.

Para compartir el hogar con otros ordenadores, elija una carpeta que mantenga una herramienta de sincronización (Syncthing, Nextcloud, Dropbox).  Las posiciones de las ventanas y las instantáneas se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>%1 already holds a household, perhaps another computer&apos;s.

Use it: this computer shows that household from now on, and its own stays in %2.

Merge: this computer&apos;s members and readings are added to it (members by name, readings by date), and its own files are removed from %2.</source>
        <translation>%1 ya contiene un hogar, quizá el de otro ordenador.

Usarlo: este ordenador muestra ese hogar a partir de ahora, y el suyo se queda en %2.

Combinar: los miembros y las mediciones de este ordenador se añaden (miembros por nombre, mediciones por fecha), y sus propios archivos se quitan de %2.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Usarlo</translation>
    </message>
    <message>
        <source>Merge This Household into It</source>
        <translation>Combinar este hogar en él</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move the household&apos;s files to %1?  Each file is copied and checked before it is removed from %2.</source>
        <translation>¿Mover los archivos del hogar a %1?  Cada archivo se copia y se comprueba antes de quitarlo de %2.</translation>
    </message>
    <message>
        <source>The household could not be moved to %1.

%2</source>
        <translation>El hogar no se pudo mover a %1.

%2</translation>
    </message>
    <message>
        <source>This computer&apos;s household was merged into %1:

%2</source>
        <translation>El hogar de este ordenador se combinó en %1:

%2</translation>
    </message>
    <message>
        <source>The household&apos;s files are kept in %1, which cannot be found now: a drive that is not connected, or a folder that was moved or removed.  Changes cannot be saved until it is back, or until another folder is chosen with File &gt; Data Folder...</source>
        <translation>Los archivos del hogar están en %1, que ahora no se encuentra: una unidad no conectada, o una carpeta movida o eliminada.  Los cambios no se pueden guardar hasta que vuelva o se elija otra carpeta con Archivo &gt; Carpeta de datos...</translation>
    </message>
    <message>
        <source>The Weight Chart cannot be shown: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>No se puede mostrar el gráfico de peso: falta una parte de Tarnwell o está dañada (%1).  Vuelva a instalar Tarnwell.</translation>
    </message>
</context>
<context>
    <name>ChartMath</name>
    <message>
        <source>Too few readings for a projection: it needs three across at least ten days of the last four weeks.</source>
        <translation>Muy pocas lecturas para una proyección: hacen falta tres en al menos diez días de las últimas cuatro semanas.</translation>
    </message>
    <message>
        <source>No weight goal is set.</source>
        <translation>No hay ningún peso objetivo.</translation>
    </message>
    <message>
        <source>The trend is at the goal.</source>
        <translation>La tendencia está en el objetivo.</translation>
    </message>
    <message>
        <source>The trend is steady; no goal date can be projected.</source>
        <translation>La tendencia es estable; no se puede proyectar una fecha.</translation>
    </message>
    <message>
        <source>The trend is not moving toward the goal (%1/week).</source>
        <translation>La tendencia no se acerca al objetivo (%1/semana).</translation>
    </message>
    <message>
        <source>Goal reached around %1 at %2/week</source>
        <translation>Objetivo alcanzado hacia el %1 a %2/semana</translation>
    </message>
    <message>
        <source>No projection: the last reading was on %1.</source>
        <translation>Sin proyección: la última medición fue el %1.</translation>
    </message>
    <message>
        <source>Goal reached in more than two years at this rate (%1/week).</source>
        <translation>Objetivo alcanzado en más de dos años a este ritmo (%1/semana).</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Weight Chart</source>
        <translation>Gráfico de peso</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Weekly average</source>
        <translation>Media semanal</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Peso ideal</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Weight chart</source>
        <translation>Gráfico de peso</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Print Report...</source>
        <translation>Imprimir informe...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importar CSV...</translation>
    </message>
    <message>
        <source>Point at a reading to see its date, weight and comment.</source>
        <translation>Señale una lectura para ver su fecha, peso y comentario.</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>Ideal weight %1</source>
        <translation>Peso ideal %1</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/semana</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Preparando el informe...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> weight report.pdf</source>
        <translation> informe de peso.pdf</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>No se pudo escribir el archivo PDF.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Weight chart of %1: no readings.</source>
        <translation>Gráfico de peso de %1: no hay lecturas.</translation>
    </message>
    <message numerus="yes">
        <source>Weight chart of %1: %n readings shown, from %2 to %3.</source>
        <translation>
            <numerusform>Gráfico de peso de %1: %n lectura mostrada, del %2 al %3.</numerusform>
            <numerusform>Gráfico de peso de %1: %n lecturas mostradas, del %2 al %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>First reading: %1. Last reading: %2.</source>
        <translation>Primera lectura: %1. Última lectura: %2.</translation>
    </message>
    <message>
        <source>Trend: %1 a week.</source>
        <translation>Tendencia: %1 por semana.</translation>
    </message>
    <message>
        <source>Trend: not enough recent readings.</source>
        <translation>Tendencia: no hay suficientes mediciones recientes.</translation>
    </message>
    <message>
        <source>Left and Right step through the readings, Home and End go to the first and the last.</source>
        <translation>Izquierda y Derecha recorren las lecturas, Inicio y Fin van a la primera y a la última.</translation>
    </message>
    <message>
        <source>Weight chart: %1</source>
        <translation>Gráfico de peso: %1</translation>
    </message>
    <message>
        <source>Weight exports (*.csv *.tsv *.txt *.xml *.zip)</source>
        <translation>Exportaciones de peso (*.csv *.tsv *.txt *.xml *.zip)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Últimas 4 semanas</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>Print every reading</source>
        <translation>Imprimir cada medición</translation>
    </message>
    <message>
        <source>Without it, a range longer than a year lists the readings of its last twelve months; the monthly summary covers the rest.</source>
        <translation>Sin esto, un periodo de más de un año lista las mediciones de sus últimos doce meses; el resumen mensual cubre el resto.</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>not enough recent readings</source>
        <translation>no hay suficientes mediciones recientes</translation>
    </message>
    <message>
        <source>Doubtful readings</source>
        <translation>Mediciones dudosas</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) above</source>
        <translation>
            <numerusform>%n medición dudosa por encima</numerusform>
            <numerusform>%n mediciones dudosas por encima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful reading(s) below</source>
        <translation>
            <numerusform>%n medición dudosa por debajo</numerusform>
            <numerusform>%n mediciones dudosas por debajo</numerusform>
        </translation>
    </message>
    <message>
        <source>doubtful, far from the trend</source>
        <translation>dudosa, lejos de la tendencia</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>a spreadsheet</source>
        <translation>una hoja de cálculo</translation>
    </message>
    <message>
        <source>The first line must name the columns: a date (date, time or timestamp) and a weight (weight, weight_lb or &quot;Weight (kg)&quot;), and may name a comment (comment or note).</source>
        <translation>La primera línea debe nombrar las columnas: una fecha (date, time o timestamp) y un peso (weight, weight_lb o &quot;Weight (kg)&quot;), y puede nombrar un comentario (comment o note).</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Se canceló la importación.</translation>
    </message>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 campos en lugar de %2</translation>
    </message>
    <message>
        <source>there is no date</source>
        <translation>no hay fecha</translation>
    </message>
    <message>
        <source>the date cannot be read</source>
        <translation>la fecha no se puede leer</translation>
    </message>
    <message>
        <source>the date is before 1900</source>
        <translation>la fecha es anterior a 1900</translation>
    </message>
    <message>
        <source>the date is after today</source>
        <translation>la fecha es posterior a hoy</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>el peso no se puede leer</translation>
    </message>
    <message>
        <source>a guess: in that unit the weights sit near this log&apos;s</source>
        <translation>estimación: en esa unidad los pesos se parecen a los del registro</translation>
    </message>
    <message>
        <source>a guess: in any other unit the weights would not be plausible</source>
        <translation>estimación: en cualquier otra unidad los pesos no serían plausibles</translation>
    </message>
    <message>
        <source>a guess: this computer measures in that unit</source>
        <translation>estimación: este ordenador mide en esa unidad</translation>
    </message>
    <message>
        <source>The file looks like an Apple Health export, but it cannot be read.</source>
        <translation>El archivo parece una exportación de Apple Salud, pero no se puede leer.</translation>
    </message>
    <message>
        <source>the file says so</source>
        <translation>lo indica el archivo</translation>
    </message>
</context>
<context>
    <name>Csv::FileDates</name>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year: the file has dates with a first number above 12.</source>
        <translation>Las fechas como 03/04/2026 se leen como día/mes/año: el archivo tiene fechas cuyo primer número es mayor que 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year: the file has dates with a second number above 12.</source>
        <translation>Las fechas como 03/04/2026 se leen como mes/día/año: el archivo tiene fechas cuyo segundo número es mayor que 12.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as day/month/year, as this computer writes dates.</source>
        <translation>Las fechas como 03/04/2026 se leen como día/mes/año, como este ordenador escribe las fechas.</translation>
    </message>
    <message>
        <source>Dates like 03/04/2026 are read as month/day/year, as this computer writes dates.</source>
        <translation>Las fechas como 03/04/2026 se leen como mes/día/año, como este ordenador escribe las fechas.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2</source>
        <translation>%1 tampoco se pudo guardar en una instantánea.

%2</translation>
    </message>
    <message>
        <source>%1 could not be kept in a snapshot either.

%2

Discard it all the same?</source>
        <translation>%1 tampoco se pudo guardar en una instantánea.

%2

¿Descartarlo de todos modos?</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2

Your data is still in the program; the next change tries to save it again.</source>
        <translation>Tarnwell no pudo guardar el archivo %1.

%2

Sus datos siguen en el programa; el próximo cambio intentará guardarlos de nuevo.</translation>
    </message>
    <message>
        <source>Tarnwell could not read the file %1.

%2</source>
        <translation>Tarnwell no pudo leer el archivo %1.

%2</translation>
    </message>
    <message>
        <source>Tarnwell could not delete the file %1.

%2</source>
        <translation>Tarnwell no pudo eliminar el archivo %1.

%2</translation>
    </message>
    <message>
        <source>%1 could not be saved.

Try to save it again, discard it (it is kept in a snapshot first when one can be made), or cancel and keep the window open?</source>
        <translation>No se pudo guardar %1.

¿Intentar guardar de nuevo, descartar (antes se guarda en una instantánea cuando es posible) o cancelar y dejar la ventana abierta?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>It could not be read when it was opened (%1), so Tarnwell does not write over it.</source>
        <translation>No se pudo leer al abrirlo (%1), así que Tarnwell no lo sobrescribe.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Tarnwell could not save the file %1.

%2</source>
        <translation>Tarnwell no pudo guardar el archivo %1.

%2</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tarnwell helps you log and track your weight (and other health measures such as exercise, body fat, blood pressure, blood sugar, etc.) and see weight trends for the last two, seven and thirty days (or entries).</source>
        <translation>Tarnwell le ayuda a anotar y seguir su peso (y otras medidas de salud como el ejercicio, la grasa corporal, la tensión arterial, el azúcar en sangre, etc.) y a ver las tendencias de su peso en los últimos dos, siete y treinta días (o entradas).</translation>
    </message>
    <message>
        <source>When you launch Tarnwell, the Members window is displayed.  If you are a member, click on your name and click on the &quot;Member Data&quot; button.  To access an account, you must enter the password if one was used.  If privacy is not a concern, you can choose not to have a password; just leave the password field blank.  If you use a password, it should be one to five lowercase letters.  To delete an account, click on the name and click on the &quot;Delete&quot; button.  You must know the password (if used) to delete an account, edit an account&apos;s setup information or access the account&apos;s data.</source>
        <translation>Al iniciar Tarnwell se muestra la ventana Miembros.  Si es miembro, haga clic en su nombre y después en el botón «Datos».  Para acceder a una cuenta debe escribir la contraseña, si se usó una.  Si la privacidad no le preocupa, puede no usar contraseña; deje vacío el campo de la contraseña.  Si usa una contraseña, debe tener de una a cinco letras minúsculas.  Para eliminar una cuenta, haga clic en el nombre y después en el botón «Eliminar».  Debe conocer la contraseña (si la hay) para eliminar una cuenta, editar sus datos o acceder a sus lecturas.</translation>
    </message>
    <message>
        <source>To create an account, click on the &quot;New&quot; button, enter data in the fields and click on the &quot;OK&quot; button.  If you start to create an account and wish to cancel, leave the &quot;First Name&quot; field blank and click on the &quot;OK&quot; button.  Your height may be entered in feet and inches or just in inches (e.g., 5 feet 11.5 inches, or 71.5 inches).  The Height/Weight Table for Adults is displayed in inches.  (The Age/Weight Table for Youth is displayed in months [two to twenty years].)</source>
        <translation>Para crear una cuenta, haga clic en el botón «Nuevo», rellene los campos y haga clic en el botón «Aceptar».  Si empieza a crear una cuenta y quiere cancelar, deje vacío el campo «Nombre» y haga clic en el botón «Aceptar».  Su altura puede escribirse en pies y pulgadas o solo en pulgadas (p. ej., 5&#xa0;pies 11,5&#xa0;pulgadas o 71,5&#xa0;pulgadas).  La tabla de altura/peso para adultos se muestra en pulgadas.  (La tabla de edad/peso para jóvenes se muestra en meses [de dos a veinte años].)</translation>
    </message>
    <message>
        <source>In the Member Data window, each row is a separate entry.  Enter a weight and optional comments and click on the &quot;Add Data&quot; button.  The date is entered automatically.  To edit a cell&apos;s data, click on it to select the row, pause, click again to highlight the cell, edit the cell and click on the &quot;Enter&quot; key.  Each row could be a new date; you could also have several rows for a single day and you could have no rows for many days.</source>
        <translation>En la ventana Datos del miembro, cada fila es una entrada.  Escriba un peso y, si quiere, un comentario, y haga clic en el botón «Añadir».  La fecha se anota automáticamente.  Para editar una celda, haga clic en ella para seleccionar la fila, espere un momento, vuelva a hacer clic para marcar la celda, edítela y pulse la tecla Intro.  Cada fila puede tener una fecha nueva; también puede haber varias filas para un mismo día o ninguna fila durante muchos días.</translation>
    </message>
    <message>
        <source>To delete a row, click on the row and then click on the &quot;Delete Row&quot; button.</source>
        <translation>Para eliminar una fila, haga clic en la fila y después en el botón «Eliminar fila».</translation>
    </message>
    <message>
        <source>Three color indicators are provided.  The One Row Trend indicator compares the last weight reading with the next-to-last weight reading.  If the last reading is lower than the row before, the indicator is Green and &quot;Down&quot; is displayed.  If the last reading is the same as the row before, the indicator is Yellow and &quot;Stable&quot; is displayed.  If the last reading is higher than the row before, the indicator is Red and &quot;Up&quot; is displayed.  The two other color indicators compare the last reading to an average of the last seven and thirty rows.  If there are insufficient readings to calculate the average, the indicator is gray.</source>
        <translation>Hay tres indicadores de color.  El indicador de la última fila compara la última lectura con la penúltima.  Si la última lectura es menor que la anterior, el indicador es verde y muestra «Baja».  Si es igual, el indicador es amarillo y muestra «Estable».  Si es mayor, el indicador es rojo y muestra «Sube».  Los otros dos indicadores comparan la última lectura con la media de las últimas siete y treinta filas.  Si no hay lecturas suficientes para calcular la media, el indicador es gris.</translation>
    </message>
    <message>
        <source>The lower slider shows how the last reading compares to the weight goal you entered when you made your account.  The upper slider shows how the last reading compares to your &quot;ideal&quot; weight.  If you are looking at an adult&apos;s data, the Blue line designates Underweight, the Yellow line designates Overweight, and the Red line designates Obese.  The Normal range (no color) is &quot;ideal&quot; weight +/- 10%.  The Overweight range is from &quot;ideal&quot; weight + 10% to &quot;ideal&quot; weight + 36%. The Obese range starts at &quot;ideal&quot; weight + 36%.</source>
        <translation>El control deslizante inferior muestra cómo está la última lectura respecto al peso objetivo que introdujo al crear su cuenta.  El superior muestra cómo está respecto a su peso «ideal».  En los datos de un adulto, la línea azul indica bajo peso, la amarilla sobrepeso y la roja obesidad.  El rango normal (sin color) es el peso «ideal» +/- 10 %.  El rango de sobrepeso va del peso «ideal» + 10 % al peso «ideal» + 36 %. El rango de obesidad empieza en el peso «ideal» + 36 %.</translation>
    </message>
    <message>
        <source>If you are looking at a youth&apos;s data, ranges are not shown because there is no hard and fast rule.  For youth, it is best to look at age-lbs graphs to determine if a youth is Underweight, Normal, Overweight, or Obese.  For youth, the &quot;ideal&quot; weight shown is the 50th percentile weight for that age.</source>
        <translation>En los datos de un joven no se muestran rangos, porque no hay una regla fija.  Para los jóvenes, lo mejor es consultar gráficas de edad y peso para saber si un joven tiene bajo peso, peso normal, sobrepeso u obesidad.  Para los jóvenes, el peso «ideal» mostrado es el peso del percentil 50 para esa edad.</translation>
    </message>
    <message>
        <source>The &quot;ideal&quot; weight displayed is derived from two Weight Table windows (one for adults and one for youth), which can be accessed from the menu bar.  Surprisingly, there is no total agreement on what the &quot;ideal&quot; weight should be.  If you click on a member&apos;s name and then open a Weight Table window, the corresponding row is highlighted.  Several links to Internet sites are provided.  If you do not agree with table weights, you can double-click on the &quot;lb&quot; cells and enter new values.  Note: The Height/Weight Table for Adults includes &quot;ideal&quot; weights for heights from 48 inches to 95 inches for adult men and women.  The Age/Weight Table for Youth includes &quot;ideal&quot; weights for youth ages from two to twenty years.  You can revert to the default table weights by clicking on the &quot;Use Default Table&quot; button.</source>
        <translation>El peso «ideal» mostrado procede de dos ventanas de tablas de pesos (una para adultos y otra para jóvenes), que se abren desde la barra de menús.  Sorprendentemente, no hay un acuerdo total sobre cuál debería ser el peso «ideal».  Si hace clic en el nombre de un miembro y después abre una tabla de pesos, la fila correspondiente queda resaltada.  Se ofrecen varios enlaces a sitios de Internet.  Si no está de acuerdo con los pesos de la tabla, puede hacer doble clic en las celdas «lb» y escribir valores nuevos.  Nota: la tabla de altura/peso para adultos incluye pesos «ideales» para alturas de 48 a 95&#xa0;pulgadas, para hombres y mujeres adultos.  La tabla de edad/peso para jóvenes incluye pesos «ideales» para jóvenes de dos a veinte años.  Puede volver a los pesos predeterminados con el botón «Tabla predeterminada».</translation>
    </message>
    <message>
        <source>You can review status for a row by clicking on the row.  Using the cursor up/down keys is not equivalent to clicking on a row.</source>
        <translation>Puede revisar el estado de una fila haciendo clic en ella.  Las teclas de flecha arriba y abajo no equivalen a hacer clic en una fila.</translation>
    </message>
    <message>
        <source>When you close Tarnwell, Unit choice, Member accounts, Member data and Weight Tables data are saved automatically.</source>
        <translation>Al cerrar Tarnwell se guardan automáticamente la elección de unidades, las cuentas de los miembros, sus datos y las tablas de pesos.</translation>
    </message>
    <message>
        <source>This Help information may be printed.  Use File &gt; Print Help from the Help menu bar.</source>
        <translation>Esta ayuda se puede imprimir.  Use Archivo &gt; Imprimir ayuda en la barra de menús de la ayuda.</translation>
    </message>
    <message>
        <source>Tarnwell Help</source>
        <translation>Ayuda de Tarnwell</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>before restoring the snapshot of %1</source>
        <translation>antes de restaurar la instantánea del %1</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 no se pudo leer.</translation>
    </message>
    <message>
        <source>before merging another computer&apos;s changes</source>
        <translation>antes de combinar los cambios de otro ordenador</translation>
    </message>
    <message>
        <source>the version of %1 from %2, merged</source>
        <translation>la versión de %1 de %2, combinada</translation>
    </message>
    <message>
        <source>before using the household in %1</source>
        <translation>antes de usar el hogar de %1</translation>
    </message>
    <message>
        <source>before moving the household to %1</source>
        <translation>antes de mover el hogar a %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>The choice of folder could not be kept in %1.</source>
        <translation>La elección de carpeta no se pudo guardar en %1.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>In the log already</source>
        <translation>Ya en el registro</translation>
    </message>
    <message>
        <source>Repeated in the file</source>
        <translation>Repetido en el archivo</translation>
    </message>
    <message>
        <source>Not a plausible weight</source>
        <translation>Peso no plausible</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>libras</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as %1.</source>
        <translation>El archivo no está en UTF-8: se leyó como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n readings will be added, each in its place by date.</source>
        <translation>
            <numerusform>Se añadirá %n lectura, en su lugar por fecha.</numerusform>
            <numerusform>Se añadirán %n lecturas, cada una en su lugar por fecha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will not be imported:</source>
        <translation>
            <numerusform>%n línea no se importará:</numerusform>
            <numerusform>%n líneas no se importarán:</numerusform>
        </translation>
    </message>
    <message>
        <source>  line %1: %2 (%3)</source>
        <translation>  línea %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Read as: %1.</source>
        <translation>Leído como: %1.</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>stones</source>
        <translation>stones</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Weights in the &amp;file:</source>
        <translation>Pesos en el &amp;archivo:</translation>
    </message>
    <message>
        <source>as you chose</source>
        <translation>según su elección</translation>
    </message>
    <message numerus="yes">
        <source>%n readings are in the log already (the same day and weight) and are left out.</source>
        <translation>
            <numerusform>%n medición ya está en el registro (mismo día y peso) y se omite.</numerusform>
            <numerusform>%n mediciones ya están en el registro (mismo día y peso) y se omiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings repeat an earlier one of the file and are left out.</source>
        <translation>
            <numerusform>%n medición repite una anterior del archivo y se omite.</numerusform>
            <numerusform>%n mediciones repiten otras anteriores del archivo y se omiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings are not plausible weights in this unit and are left out.</source>
        <translation>
            <numerusform>%n medición no es un peso plausible en esta unidad y se omite.</numerusform>
            <numerusform>%n mediciones no son pesos plausibles en esta unidad y se omiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Readings</source>
        <translation>
            <numerusform>Añadir %n medición</numerusform>
            <numerusform>Añadir %n mediciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Doubtful: this reading is far from the trend, so it plays no part in the trend or the projection until the next two readings come near it.</source>
        <translation>Dudosa: esta medición está lejos de la tendencia, así que no cuenta para la tendencia ni para la proyección hasta que las dos mediciones siguientes se acerquen a ella.</translation>
    </message>
</context>
<context>
    <name>MemberChecks</name>
    <message>
        <source>Height must be greater than %1 cm and not greater than %2 cm.</source>
        <translation>La altura debe ser mayor que %1&#xa0;cm y no mayor que %2&#xa0;cm.</translation>
    </message>
    <message>
        <source>Height must be greater than 4 feet and not greater than 7 feet 11 inches.</source>
        <translation>La altura debe ser mayor que 4&#xa0;pies y no mayor que 7&#xa0;pies 11&#xa0;pulgadas.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than 500 lbs.</source>
        <translation>El peso objetivo no debe superar 500&#xa0;lb.</translation>
    </message>
    <message>
        <source>Wt Goal must not be more than %1.</source>
        <translation>El peso objetivo no debe superar %1.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;, &quot;\&quot;, tabs or line breaks.  Please type the name with letters, spaces and hyphens.</source>
        <translation>Un nombre no puede contener «/», «\», tabulaciones ni saltos de línea.  Escriba el nombre con letras, espacios y guiones.</translation>
    </message>
    <message>
        <source>Sorry, that name has already been taken.  Try another name.</source>
        <translation>Lo sentimos, ese nombre ya está en uso.  Pruebe con otro nombre.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format.</source>
        <translation>La fecha de nacimiento debe tener el formato AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>The birthday you entered is in the future.  Try again!</source>
        <translation>La fecha de nacimiento introducida está en el futuro.  ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Youths must be at least 24 months old and not more than 20 years old.</source>
        <translation>Los jóvenes deben tener al menos 24 meses y no más de 20 años.</translation>
    </message>
    <message>
        <source>If you enter height all in inches, then the FT field must be 0.</source>
        <translation>Si escribe la altura solo en pulgadas, el campo «pies» debe ser 0.</translation>
    </message>
    <message>
        <source>Sex must be %1</source>
        <translation>El sexo debe ser %1</translation>
    </message>
    <message>
        <source>Please fill in all fields.</source>
        <translation>Rellene todos los campos.</translation>
    </message>
    <message>
        <source>Please choose another password: one to five of the letters a to z.</source>
        <translation>Elija otra contraseña: de una a cinco letras de la a a la z.</translation>
    </message>
    <message>
        <source>Birthday must have YYYY-MM-DD format</source>
        <translation>La fecha de nacimiento debe tener el formato AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Youths must be between 2 and 20 years old.</source>
        <translation>Los jóvenes deben tener entre 2 y 20 años.</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter typed in the sex field for male</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the letter typed in the sex field for female</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, each explained</comment>
        <translation>%1 (hombre) / %2 (mujer)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the sex field&apos;s letters for male and female, in a short caption</comment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>MemberList</name>
    <message>
        <source>changes to the members that could not be saved</source>
        <translation>cambios en los miembros que no se pudieron guardar</translation>
    </message>
    <message>
        <source>before deleting member %1</source>
        <translation>antes de eliminar al miembro %1</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Ft</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Joven</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>MemberUnits</name>
    <message>
        <source>The units could not be saved in %1.</source>
        <translation>No se pudieron guardar las unidades en %1.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move Readings</source>
        <translation>Mover lecturas</translation>
    </message>
    <message>
        <source>Readings to move</source>
        <translation>Lecturas que mover</translation>
    </message>
    <message>
        <source>Member to move them to</source>
        <translation>Miembro al que moverlas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move to:</source>
        <translation>Mover a:</translation>
    </message>
    <message>
        <source>Tick the readings that belong to another member:</source>
        <translation>Marque las lecturas que pertenecen a otro miembro:</translation>
    </message>
</context>
<context>
    <name>OpenMember</name>
    <message>
        <source>The name cannot be used for a log file.</source>
        <translation>El nombre no puede usarse para un archivo de registro.</translation>
    </message>
    <message>
        <source>changes to the log of %1 that could not be saved</source>
        <translation>cambios en el registro de %1 que no se pudieron guardar</translation>
    </message>
    <message numerus="yes">
        <source>before importing %n readings from %1</source>
        <translation>
            <numerusform>antes de importar %n lectura de %1</numerusform>
            <numerusform>antes de importar %n lecturas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>before deleting the reading %1 %2 of %3</source>
        <translation>antes de eliminar la lectura %1 %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>before moving %n readings from %1 to %2</source>
        <translation>
            <numerusform>antes de mover %n lectura de %1 a %2</numerusform>
            <numerusform>antes de mover %n lecturas de %1 a %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>The palette file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de paleta %1.</translation>
    </message>
    <message>
        <source>The palette file %1 names no colour.</source>
        <translation>El archivo de paleta %1 no nombra ningún color.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Member password (lower-case)</source>
        <translation>Contraseña del miembro (minúsculas)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect - Try Again</source>
        <translation>Incorrecta: inténtelo de nuevo</translation>
    </message>
    <message numerus="yes">
        <source>Try again in %n seconds.</source>
        <translation>
            <numerusform>Inténtelo de nuevo en %n segundo.</numerusform>
            <numerusform>Inténtelo de nuevo en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Nothing can be printed: a part of Tarnwell is missing or damaged (%1).  Install Tarnwell again.</source>
        <translation>No se puede imprimir nada: falta una parte de Tarnwell o está dañada (%1).  Vuelva a instalar Tarnwell.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed.</source>
        <translation>No se puede renombrar la carpeta %1.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, far more than any Tarnwell file.</source>
        <translation>Ocupa más de %1 MB, mucho más que cualquier archivo de Tarnwell.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Una carpeta con ese nombre lo impide.</translation>
    </message>
    <message>
        <source>The snapshot is no longer there.</source>
        <translation>La instantánea ya no existe.</translation>
    </message>
    <message>
        <source>The copy differs from the original.</source>
        <translation>La copia difiere del original.</translation>
    </message>
    <message>
        <source>The file changed while it was being written.</source>
        <translation>El archivo cambió mientras se escribía.</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>Internet References</source>
        <translation>Referencias en Internet</translation>
    </message>
    <message>
        <source>Here are three &quot;ideal weight&quot; references available on the Internet.</source>
        <translation>Estas son tres referencias sobre el «peso ideal» disponibles en Internet.</translation>
    </message>
    <message>
        <source>Reference 1</source>
        <translation>Referencia 1</translation>
    </message>
    <message>
        <source>Reference 2</source>
        <translation>Referencia 2</translation>
    </message>
    <message>
        <source>Reference 3</source>
        <translation>Referencia 3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Weekly rate</source>
        <translation>Ritmo semanal</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Proyección</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Weight report for %1: %2</source>
        <translation>Informe de peso de %1: %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>Weight report for %1</source>
        <translation>Informe de peso de %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Elaborado el %1</translation>
    </message>
    <message>
        <source>Range: %1, from %2 to %3</source>
        <translation>Periodo: %1, del %2 al %3</translation>
    </message>
    <message>
        <source>Range: %1, no dated readings</source>
        <translation>Periodo: %1, sin mediciones fechadas</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 ft %2 in</source>
        <translation>%1 pies %2 pulg</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Peso ideal</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>For a child or teenager the BMI is read against percentiles for age and sex, which the program&apos;s tables do not give; the ideal weight above comes from the youth table.</source>
        <translation>En niños y adolescentes el IMC se interpreta con percentiles por edad y sexo, que las tablas del programa no dan; el peso ideal de arriba procede de la tabla juvenil.</translation>
    </message>
    <message>
        <source>%1 (from the last reading, %2, and the height)</source>
        <translation>%1 (según la última medición, %2, y la estatura)</translation>
    </message>
    <message>
        <source>not known (it needs the height and a reading)</source>
        <translation>desconocido (hacen falta la estatura y una medición)</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n medición</numerusform>
            <numerusform>%n mediciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n doubtful, left out of the figures</source>
        <translation>
            <numerusform>%n dudosa, excluida de las cifras</numerusform>
            <numerusform>%n dudosas, excluidas de las cifras</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Resumen mensual</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 (%2 doubtful)</source>
        <translation>%1 (%2 dudosas)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Peso (%1)</translation>
    </message>
    <message>
        <source>st lb</source>
        <translation>st lb</translation>
    </message>
    <message>
        <source>Readings of the last twelve months; the monthly summary covers the earlier ones</source>
        <translation>Mediciones de los últimos doce meses; el resumen mensual cubre las anteriores</translation>
    </message>
    <message>
        <source>%1 (doubtful)</source>
        <translation>%1 (dudosa)</translation>
    </message>
    <message>
        <source>Rows without a weight that could be read</source>
        <translation>Filas sin un peso legible</translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message>
        <source>Restore from Snapshot</source>
        <translation>Restaurar desde una instantánea</translation>
    </message>
    <message>
        <source>Tarnwell keeps a snapshot of all its files before the first change of each day and before every change that removes data.  Choose a snapshot to see what restoring it would change.</source>
        <translation>Tarnwell guarda una instantánea de todos sus archivos antes del primer cambio de cada día y antes de cada cambio que elimina datos.  Elija una instantánea para ver qué cambiaría al restaurarla.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>What restoring would change</source>
        <translation>Qué cambiaría al restaurar</translation>
    </message>
    <message>
        <source>There are no snapshots yet.</source>
        <translation>Todavía no hay instantáneas.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>%1 comes back.</source>
        <translation>%1 vuelve.</translation>
    </message>
    <message>
        <source>%1 is removed.</source>
        <translation>%1 se elimina.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n readings now, %2 after restoring.</source>
        <translation>
            <numerusform>%1: %n lectura ahora, %2 después de restaurar.</numerusform>
            <numerusform>%1: %n lecturas ahora, %2 después de restaurar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The members and their readings are the same as now; the weight tables and the rest of the data are put back as they were.</source>
        <translation>Los miembros y sus lecturas son los mismos que ahora; las tablas de pesos y el resto de los datos vuelven a estar como estaban.</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1?  What is there now is kept in a new snapshot first, and any open log is closed.</source>
        <translation>¿Restaurar la instantánea del %1?  Lo que hay ahora se guarda antes en una instantánea nueva, y se cierra cualquier registro abierto.</translation>
    </message>
    <message>
        <source>%1: a password is set.</source>
        <translation>%1: se establece una contraseña.</translation>
    </message>
    <message>
        <source>%1: the password changes.</source>
        <translation>%1: la contraseña cambia.</translation>
    </message>
    <message>
        <source>%1: the password is removed.</source>
        <translation>%1: se elimina la contraseña.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1: goal %2 now, %3 after restoring.</source>
        <translation>%1: objetivo %2 ahora, %3 después de restaurar.</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message numerus="yes">
        <source>%1 (%n readings)</source>
        <translation>
            <numerusform>%1 (%n lectura)</numerusform>
            <numerusform>%1 (%n lecturas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Members and readings</source>
        <translation>Miembros y lecturas</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>before the first change of the day</source>
        <translation>antes del primer cambio del día</translation>
    </message>
    <message>
        <source>Tarnwell&apos;s version of %1, set aside for the one another program wrote</source>
        <translation>versión de Tarnwell de %1, apartada por la que escribió otro programa</translation>
    </message>
    <message>
        <source>before writing over %1, changed by another program</source>
        <translation>antes de sobrescribir %1, cambiado por otro programa</translation>
    </message>
</context>
<context>
    <name>SpellHighlighter</name>
    <message>
        <source>en_US</source>
        <extracomment>The name of this language&apos;s hunspell dictionary, as its files are named without .aff or .dic (de_DE, fr_FR...).</extracomment>
        <translation>es_ES</translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>Members from %1: %2.</source>
        <translation>Miembros de %1: %2.</translation>
    </message>
    <message>
        <source>Members changed as on %1: %2.</source>
        <translation>Miembros cambiados como en %1: %2.</translation>
    </message>
    <message>
        <source>Members deleted on one computer are deleted: %1.</source>
        <translation>Los miembros eliminados en un ordenador se eliminan: %1.</translation>
    </message>
    <message>
        <source>%1 was deleted on one computer and changed on the other, and is kept.</source>
        <translation>%1 se eliminó en un ordenador y se cambió en el otro, y se conserva.</translation>
    </message>
    <message>
        <source>%1 was changed on both computers.</source>
        <translation>%1 se cambió en ambos ordenadores.</translation>
    </message>
    <message>
        <source>another computer on %1</source>
        <translation>otro ordenador el %1</translation>
    </message>
    <message>
        <source>the computer %1 on %2</source>
        <translation>el ordenador %1 el %2</translation>
    </message>
    <message>
        <source>Members&apos; units</source>
        <translation>Unidades de los miembros</translation>
    </message>
    <message>
        <source>Adult weight table</source>
        <translation>Tabla de pesos para adultos</translation>
    </message>
    <message>
        <source>Youth weight table</source>
        <translation>Tabla de pesos para jóvenes</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from %2.</source>
        <translation>
            <numerusform>Registro de %1: %n medición de %2.</numerusform>
            <numerusform>Registro de %1: %n mediciones de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings from this computer.</source>
        <translation>
            <numerusform>Registro de %1: %n medición de este ordenador.</numerusform>
            <numerusform>Registro de %1: %n mediciones de este ordenador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed as on %2.</source>
        <translation>
            <numerusform>Registro de %1: %n medición cambiada como en %2.</numerusform>
            <numerusform>Registro de %1: %n mediciones cambiadas como en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings deleted on one computer are deleted.</source>
        <translation>
            <numerusform>Registro de %1: %n medición eliminada en un ordenador se elimina.</numerusform>
            <numerusform>Registro de %1: %n mediciones eliminadas en un ordenador se eliminan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s log: %n readings changed differently on both computers are kept in both versions.</source>
        <translation>
            <numerusform>Registro de %1: %n medición cambiada de forma distinta en ambos ordenadores se conserva en sus dos versiones.</numerusform>
            <numerusform>Registro de %1: %n mediciones cambiadas de forma distinta en ambos ordenadores se conservan en sus dos versiones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values from %2.</source>
        <translation>
            <numerusform>%1: %n valor de %2.</numerusform>
            <numerusform>%1: %n valores de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n values changed differently on both computers keep this computer&apos;s.</source>
        <translation>
            <numerusform>%1: %n valor cambiado de forma distinta en ambos ordenadores conserva el de este ordenador.</numerusform>
            <numerusform>%1: %n valores cambiados de forma distinta en ambos ordenadores conservan los de este ordenador.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>changes to a weight table that could not be saved</source>
        <translation>cambios en una tabla de pesos que no se pudieron guardar</translation>
    </message>
    <message>
        <source>before putting back the default adult table</source>
        <translation>antes de volver a la tabla predeterminada de adultos</translation>
    </message>
    <message>
        <source>before putting back the default youth table</source>
        <translation>antes de volver a la tabla predeterminada de jóvenes</translation>
    </message>
</context>
<context>
    <name>TrackerFormats</name>
    <message>
        <source>the date or time cannot be read</source>
        <translation>no se puede leer la fecha o la hora</translation>
    </message>
    <message>
        <source>the weight cannot be read</source>
        <translation>no se puede leer el peso</translation>
    </message>
    <message>
        <source>the file is damaged or cut off here; nothing after it is read</source>
        <translation>el archivo está dañado o cortado aquí; no se lee nada a partir de este punto</translation>
    </message>
    <message>
        <source>no line with the day comes before this reading</source>
        <translation>ninguna línea con el día precede a esta medición</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Weight (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Weight (st lb)</source>
        <translation>Peso (st lb)</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Peso (lb)</translation>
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
        <translation>«%1» no es un peso en kilogramos.  Escríbalo, por ejemplo, como 70,5 o 70.5.</translation>
    </message>
    <message>
        <source>The pounds after the stones must be below 14: 14 lb is another stone.</source>
        <translation>Las libras tras los stones deben ser menos de 14: 14&#xa0;lb son otro stone.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight in stones.  Type it as, for example, 10 st 5 or 10 5 (10 stones 5 pounds), or 10.5 for ten and a half stones.</source>
        <translation>«%1» no es un peso en stones.  Escríbalo, por ejemplo, como 10&#xa0;st 5 o 10 5 (10 stones 5&#xa0;libras), o 10,5 para diez stones y medio.</translation>
    </message>
    <message>
        <source>A weight must not be more than %1.</source>
        <translation>Un peso no debe ser mayor de %1.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Units for new members:</source>
        <translation>Unidades para miembros nuevos:</translation>
    </message>
    <message>
        <source>Units for %1:</source>
        <translation>Unidades de %1:</translation>
    </message>
    <message>
        <source>Pounds (lb)</source>
        <translation>Libras (lb)</translation>
    </message>
    <message>
        <source>Kilograms (kg)</source>
        <translation>Kilogramos (kg)</translation>
    </message>
    <message>
        <source>Stones and pounds (st lb)</source>
        <translation>Stones y libras (st lb)</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Pies y pulgadas</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
</context>
<context>
    <name>UpdateDoc</name>
    <message>
        <source>Version </source>
        <translation>La versión </translation>
    </message>
    <message>
        <source> is now available. </source>
        <translation> ya está disponible. </translation>
    </message>
    <message>
        <source>(You are using version </source>
        <translation>(Está usando la versión </translation>
    </message>
    <message>
        <source>.) </source>
        <translation>.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. </source>
        <translation>Es una actualización gratuita. </translation>
    </message>
    <message>
        <source>Would you like to automatically download </source>
        <translation>¿Quiere descargar automáticamente </translation>
    </message>
    <message>
        <source>this update (using your web browser)?</source>
        <translation>esta actualización (con su navegador web)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. </source>
        <translation>Es una actualización de pago. </translation>
    </message>
    <message>
        <source>the trial version (using your web browser)?</source>
        <translation>la versión de prueba (con su navegador web)?</translation>
    </message>
    <message>
        <source>There was a communication error </source>
        <translation>Hubo un error de comunicación </translation>
    </message>
    <message>
        <source>with the website. Please try </source>
        <translation>con el sitio web. Inténtelo de nuevo </translation>
    </message>
    <message>
        <source>again later. (Code: </source>
        <translation>más tarde. (Código: </translation>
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
        <translation>La entrada de la contraseña de %1 en el archivo de miembros está dañada («%2»), así que no se puede comprobar ninguna contraseña.

Para repararla, restaure el archivo de miembros desde una instantánea (Archivo &gt; Restaurar desde una instantánea...), o abra %3 en un editor de texto y escriba 90807 (sin contraseña) en lugar de «%2» en la línea de %1; luego dé a %1 una contraseña nueva con «Contraseña».</translation>
    </message>
</context>
<context>
    <name>WeightTable1</name>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Women lb</source>
        <translation>Mujeres lb</translation>
    </message>
    <message>
        <source>Men lb</source>
        <translation>Hombres lb</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Women kg</source>
        <translation>Mujeres kg</translation>
    </message>
    <message>
        <source>Men kg</source>
        <translation>Hombres kg</translation>
    </message>
    <message>
        <source>Women st lb</source>
        <translation>Mujeres st lb</translation>
    </message>
    <message>
        <source>Men st lb</source>
        <translation>Hombres st lb</translation>
    </message>
</context>
<context>
    <name>WeightTable2</name>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Girls lb</source>
        <translation>Niñas lb</translation>
    </message>
    <message>
        <source>Boys lb</source>
        <translation>Niños lb</translation>
    </message>
    <message>
        <source>Girls kg</source>
        <translation>Niñas kg</translation>
    </message>
    <message>
        <source>Boys kg</source>
        <translation>Niños kg</translation>
    </message>
    <message>
        <source>Girls st lb</source>
        <translation>Niñas st lb</translation>
    </message>
    <message>
        <source>Boys st lb</source>
        <translation>Niños st lb</translation>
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
        <translation>Tabla predeterminada</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>A change to the %1</source>
        <translation>Un cambio en la %1</translation>
    </message>
    <message>
        <source>Height/Weight Table</source>
        <translation>Tabla de altura/peso</translation>
    </message>
    <message>
        <source>Age/Weight Table</source>
        <translation>Tabla de edad/peso</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Down</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sube</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Datos del miembro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weight (lbs)</source>
        <translation>Peso (lb)</translation>
    </message>
    <message>
        <source>Free-Form Comment (body fat ratio, sugar level, exercise, diet, health, etc.)</source>
        <translation>Comentario libre (grasa corporal, azúcar, ejercicio, dieta, salud, etc.)</translation>
    </message>
    <message>
        <source>Weight log</source>
        <translation>Registro de peso</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Weight, pounds</source>
        <translation>Peso, libras</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Add Data to Table</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Weight chart, trend and goal projection (Ctrl+G)</source>
        <translation>Gráfico de peso, tendencia y proyección (Ctrl+G)</translation>
    </message>
    <message>
        <source>Move Readings to Another Member...</source>
        <translation>Mover lecturas a otro miembro...</translation>
    </message>
    <message>
        <source> Last Row Trend</source>
        <translation> Última fila</translation>
    </message>
    <message>
        <source> 7 Row Trend</source>
        <translation> Últimas 7 filas</translation>
    </message>
    <message>
        <source> 30 Row Trend</source>
        <translation> Últimas 30 filas</translation>
    </message>
    <message>
        <source>Last reading against the ideal weight</source>
        <translation>Última lectura frente al peso ideal</translation>
    </message>
    <message>
        <source>Ideal Weight</source>
        <translation>Peso ideal</translation>
    </message>
    <message>
        <source>Last reading against the weight goal</source>
        <translation>Última lectura frente al peso objetivo</translation>
    </message>
    <message>
        <source>My Weight Goal</source>
        <translation>Mi peso objetivo</translation>
    </message>
    <message>
        <source>UW</source>
        <translation>BP</translation>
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
        <translation>Obeso</translation>
    </message>
    <message>
        <source>Weight, kilograms</source>
        <translation>Peso, kilogramos</translation>
    </message>
    <message>
        <source>Weight, stones and pounds</source>
        <translation>Peso, stones y libras</translation>
    </message>
    <message>
        <source>There is no other member to move readings to.</source>
        <translation>No hay otro miembro al que mover lecturas.</translation>
    </message>
    <message>
        <source>Enter %1&apos;s password</source>
        <translation>Escriba la contraseña de %1</translation>
    </message>
    <message>
        <source>not enough readings</source>
        <translation>no hay suficientes lecturas</translation>
    </message>
    <message>
        <source>Age must be between 2 and 20 years.</source>
        <translation>La edad debe estar entre 2 y 20 años.</translation>
    </message>
    <message>
        <source>Member is not considered a youth (2 to 240 months old).  Please edit member&apos;s account to be adult (uncheck the Youth checkbox).</source>
        <translation>El miembro no se considera joven (de 2 a 240 meses).  Edite la cuenta del miembro para que sea adulto (desmarque la casilla Joven).</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete that row?</source>
        <translation>¿Seguro que quiere eliminar esa fila?</translation>
    </message>
    <message>
        <source>The last change to the log of %1</source>
        <translation>El último cambio en el registro de %1</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Está usando la versión actual. No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
</TS>
