<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AddDial</name>
    <message>
        <source>   Add Keyframe?</source>
        <translation>   Ajouter une image cle?</translation>
    </message>
    <message>
        <source>Add key number:</source>
        <translation>Ajouter numero de cle:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AddShpDlg</name>
    <message>
        <source>   Create the shape</source>
        <translation>   Creer la forme</translation>
    </message>
    <message>
        <source>Create the shape of the primitive:</source>
        <translation>Creer la forme de la primitive:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AlphaDlg</name>
    <message>
        <source>  Installation transparency</source>
        <translation>  Installation de transparence</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BackgroundLoader</name>
    <message>
        <source>Cannot read this file as a picture: %1</source>
        <translation>Impossible de lire ce fichier comme image : %1</translation>
    </message>
    <message>
        <source>This picture is too large for a background: %1 × %2 pixels, more than the %3 million pixels a background may have.</source>
        <translation>Cette image est trop grande pour un arrière-plan : %1 × %2 pixels, soit plus que les %3 millions de pixels permis pour un arrière-plan.</translation>
    </message>
    <message numerus="yes">
        <source>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</source>
        <translation>
            <numerusform>Ce fichier bitmap est tronqué : son en-tête annonce %1 octet, mais le fichier n&apos;en contient que %2.</numerusform>
            <numerusform>Ce fichier bitmap est tronqué : son en-tête annonce %1 octets, mais le fichier n&apos;en contient que %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>       About the program</source>
        <translation>       Sur le programme</translation>
    </message>
    <message>
        <source>Tamlor version: 2.0</source>
        <translation>Tamlor version : 2.0</translation>
    </message>
    <message>
        <source>Animated maps for mission briefings</source>
        <translation>Cartes animées pour les briefings de mission</translation>
    </message>
    <message>
        <source>Copyright © the Tamlor authors</source>
        <translation>Copyright © les auteurs de Tamlor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Documentation: README.md in the Tamlor sources</source>
        <translation>Documentation : README.md dans les sources de Tamlor</translation>
    </message>
    <message>
        <source>Support: the Tamlor issue tracker</source>
        <translation>Assistance : le suivi des tickets de Tamlor</translation>
    </message>
    <message>
        <source>Template set: %1</source>
        <translation>Jeu de modèles : %1</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>The template file has errors:</source>
        <translation type="vanished">Le fichier de modèles contient des erreurs :</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;All files (*)</source>
        <translation>Fichiers bitmap (*.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Modèle %1 : %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Precalculating animation ...</source>
        <translation>Précalcul de l&apos;animation ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Créer briefing</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 frames in %3 parts</source>
        <translation type="vanished">Briefing écrit dans %1 : %2 images en %3 parties</translation>
    </message>
    <message>
        <source>Briefing cancelled; its files were removed</source>
        <translation>Briefing annulé ; ses fichiers ont été supprimés</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation>L&apos;animation contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>A briefing is being created. Cancel it and close?</source>
        <translation>Un briefing est en cours de création. L&apos;annuler et fermer ?</translation>
    </message>
    <message>
        <source>The clipboard holds no shapes of a sequence; nothing was pasted</source>
        <translation>Le presse-papiers ne contient aucune forme d&apos;animation ; rien n&apos;a été collé</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; of the pasted shapes is not in template.set; nothing was pasted</source>
        <translation>Le modèle « %1 » des formes collées n&apos;est pas dans template.set ; rien n&apos;a été collé</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 %3</source>
        <translation>Briefing écrit dans %1 : %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n parts</source>
        <translation>
            <numerusform>en %n partie</numerusform>
            <numerusform>en %n parties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDelDlg</name>
    <message>
        <source>   Delete Keyframe?</source>
        <translation>   Supprimer une image cle?</translation>
    </message>
    <message>
        <source>Delete key number:</source>
        <translation>Supprimer numero de cle:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Save sequence	Ctrl+S</source>
        <translation>&amp;Enregistrer &apos;animation	Ctrl-S</translation>
    </message>
    <message>
        <source>&amp;Load sequence	Ctrl+L</source>
        <translation>&amp;Animation de charge	Ctrl-L</translation>
    </message>
    <message>
        <source>&amp;Load background</source>
        <translation>&amp;Télécharger fond</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sortie</translation>
    </message>
    <message>
        <source>&amp;Add form	Ins</source>
        <translation>&amp;Ajouter forme	Ins</translation>
    </message>
    <message>
        <source>&amp;Delete form	Del</source>
        <translation>&amp;Supprimer forme	Del</translation>
    </message>
    <message>
        <source>&amp;Copy form</source>
        <translation>&amp;Forme de copie</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>&amp;Barre d&apos;etat</translation>
    </message>
    <message>
        <source>&amp;Dialog Editor	Alt-E</source>
        <translation>&amp;Modifier &apos;animation	Alt-E</translation>
    </message>
    <message>
        <source>&amp;Animate	Space</source>
        <translation>&amp;Jouer	Space</translation>
    </message>
    <message>
        <source>Animation &amp;stop	Esc</source>
        <translation>&amp;Arretez	Esc</translation>
    </message>
    <message>
        <source>&amp;Add keyframe	NumLock +</source>
        <translation>&amp;Ajouter une image clé	NumLock +</translation>
    </message>
    <message>
        <source>De&amp;lete keyframe	NumLock -</source>
        <translation>&amp;Supprimer keyframe	NumLock -</translation>
    </message>
    <message>
        <source>&amp;Edit keyframe</source>
        <translation>&amp;Modifier keyframe</translation>
    </message>
    <message>
        <source>&amp;Next keyframe	PgUp</source>
        <translation>&amp;La clé suivante	PgUp</translation>
    </message>
    <message>
        <source>&amp;Previous keyframe	PgDn</source>
        <translation>&amp;Précédent keyframe	PgDn</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Créer briefing</translation>
    </message>
    <message>
        <source>&amp;About editor</source>
        <translation>&amp;À propos de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aidez-Moi</translation>
    </message>
    <message>
        <source>   Multilingual editor briefing animation</source>
        <translation>   Éditeur multilingue animation d&apos;information</translation>
    </message>
    <message>
        <source>Cannot open file: %s</source>
        <translation>Ne peut pas ouvrir le fichier: %s</translation>
    </message>
    <message>
        <source>Bad batchfile line:
%s</source>
        <translation>Invalid line dans le fichier batch:
%s</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>Enregistrer l&apos;animation dans un fichier</translation>
    </message>
    <message>
        <source>Download animation from file</source>
        <translation>Télécharger l&apos;animation à partir du fichier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Effacer la sélection
Effacer</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>tout effacer
Effacer toutl</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiez la sélection et le mettre sur le Presse-papiers
Copie</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et le mettre sur le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Trouver le texte spécifié
Trouver</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Insérer</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Répéter la dernière action
Répéter</translation>
    </message>
    <message>
        <source>Replace the specified text with another
Replace</source>
        <translation>Remplacer le texte spécifié par un autre
Sélectionnez</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Sélectionnez le document entier
Sélectionner tout</translation>
    </message>
    <message>
        <source>Return to the last action
Undo</source>
        <translation>Retour à la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Repeat the last action
Redo</source>
        <translation>Répéter la dernière action
Refaire</translation>
    </message>
    <message>
        <source>Splits the active window into parts
Split</source>
        <translation>Divise la fenêtre active en parties
Diviser</translation>
    </message>
    <message>
        <source>Show the program&apos;s information and version number
Info</source>
        <translation>Afficher les informations sur le programme et le numéro de version
Info</translation>
    </message>
    <message>
        <source>Exit the program and save the changes
Exit</source>
        <translation>Quittez le programme et enregistrer les modifications
Quittez</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Basculer vers la fenêtre suivante volet
Suivant Pane</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenez à la fenêtre volet précédent
Précédent Pane</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
ToolBar</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
StatusBar</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Change the window size</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Changer la position de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduire au plateau</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandir la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passer à la prochaine fenêtre de document</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Basculer vers la fenêtre de document précédent</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fermez la fenêtre active et invite à enregistrer les documents</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaurer la fenêtre à la taille normale</translation>
    </message>
    <message>
        <source>Activate task list</source>
        <translation>Activer la liste des tâches</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation type="vanished">L&apos;animation contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>Ann&amp;uler	Ctrl-Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl-Y</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>Ann&amp;uler : %1	Ctrl-Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>&amp;Rétablir : %1	Ctrl-Y</translation>
    </message>
    <message>
        <source>&amp;New sequence	Ctrl+N</source>
        <translation>&amp;Nouvelle animation	Ctrl-N</translation>
    </message>
    <message>
        <source>Save sequence &amp;as...	Ctrl+Shift+S</source>
        <translation>Enregistrer l&apos;animation s&amp;ous...	Ctrl-Maj-S</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cou&amp;per	Ctrl-X</translation>
    </message>
    <message>
        <source>C&amp;opy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl-C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl-V</translation>
    </message>
    <message>
        <source>&amp;Recent sequences</source>
        <translation>Animations &amp;récentes</translation>
    </message>
    <message>
        <source>Templates: %1</source>
        <translation>Modèles : %1</translation>
    </message>
    <message>
        <source>The file no longer exists; it was taken off the recent sequences.</source>
        <translation>Le fichier n&apos;existe plus ; il a été retiré des animations récentes.</translation>
    </message>
    <message>
        <source>Start a new animation with the same templates</source>
        <translation>Commencer une nouvelle animation avec les mêmes modèles</translation>
    </message>
    <message>
        <source>Save animation to a file of another name</source>
        <translation>Enregistrer l&apos;animation dans un fichier d&apos;un autre nom</translation>
    </message>
    <message>
        <source>Ti&amp;meline</source>
        <translation>&amp;Chronologie</translation>
    </message>
    <message>
        <source>Show or hide the timeline of every shape&apos;s keyframes
Timeline</source>
        <translation>Afficher ou masquer la chronologie des images clés de chaque forme
Chronologie</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Ctrl++</source>
        <translation>Zoom &amp;avant	Ctrl-+</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Ctrl+-</source>
        <translation>Zoom a&amp;rrière	Ctrl--</translation>
    </message>
    <message>
        <source>&amp;Actual size	Ctrl+0</source>
        <translation>&amp;Taille réelle	Ctrl-0</translation>
    </message>
    <message>
        <source>&amp;Fit to window	Ctrl+9</source>
        <translation>A&amp;juster à la fenêtre	Ctrl-9</translation>
    </message>
    <message>
        <source>O&amp;nion skin</source>
        <translation>&amp;Pelure d&apos;oignon</translation>
    </message>
    <message>
        <source>Magnify the view
Zoom in</source>
        <translation>Agrandit la vue
Zoom avant</translation>
    </message>
    <message>
        <source>Reduce the view
Zoom out</source>
        <translation>Réduit la vue
Zoom arrière</translation>
    </message>
    <message>
        <source>Show the canvas at its actual size
Actual size</source>
        <translation>Affiche le canevas à sa taille réelle
Taille réelle</translation>
    </message>
    <message>
        <source>Show the whole canvas in the window
Fit to window</source>
        <translation>Affiche tout le canevas dans la fenêtre
Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Show the selected form faintly at its keyframes before and after this frame
Onion skin</source>
        <translation>Affiche en transparence la forme sélectionnée à ses images clés avant et après cette image
Pelure d&apos;oignon</translation>
    </message>
</context>
<context>
    <name>DelShpDlg</name>
    <message>
        <source>   Remove shape</source>
        <translation>   Retirer forme</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this figure?</source>
        <translation>Etes-vous sur de vouloir supprimer ce chiffre?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>   Editing keyframes</source>
        <translation>   Modification des images cles</translation>
    </message>
    <message>
        <source>Current frame:</source>
        <translation>Trame courante:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Cle</translation>
    </message>
    <message>
        <source>List of staff</source>
        <translation>Liste du personnel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mouvement</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez entrer un nombre entier positif.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez entrer un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez entrer un nombre compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a character device, not a regular file</source>
        <translation>est un périphérique en mode caractère, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a block device, not a regular file</source>
        <translation>est un périphérique en mode bloc, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a special file, not a regular file</source>
        <translation>est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file it links to, %1, is read-only</source>
        <translation>le fichier vers lequel pointe le lien, %1, est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Stack underflow</source>
        <translation>Pile insuffisante</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>Undefined function</source>
        <translation>Fonction non définie</translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation>Entier attendu</translation>
    </message>
    <message>
        <source>Double expected</source>
        <translation>Nombre réel attendu</translation>
    </message>
    <message>
        <source>Path begin unexpected</source>
        <translation>Début de chemin inattendu</translation>
    </message>
    <message>
        <source>Path end unexpected</source>
        <translation>Fin de chemin inattendue</translation>
    </message>
    <message>
        <source>Three nums unexpected</source>
        <translation>Trois nombres attendus</translation>
    </message>
    <message>
        <source>Number out of range</source>
        <translation>Nombre hors limites</translation>
    </message>
    <message>
        <source>Path without extent</source>
        <translation>Chemin sans étendue</translation>
    </message>
    <message>
        <source>Path too long</source>
        <translation>Chemin trop long</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Undefined function called: %1</source>
        <translation>Appel d&apos;une fonction non définie : %1</translation>
    </message>
    <message>
        <source>No output path to draw on</source>
        <translation>Aucun chemin de sortie où dessiner</translation>
    </message>
    <message>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>« ) » sans « ( » correspondant</translation>
    </message>
    <message numerus="yes">
        <source>the paths of one evaluation would hold %n elements; the limit is %2</source>
        <translation>
            <numerusform>les chemins d&apos;une évaluation contiendraient %n élément ; la limite est %2</numerusform>
            <numerusform>les chemins d&apos;une évaluation contiendraient %n éléments ; la limite est %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a template has at most %2 slots</source>
        <translation>%1 : un modèle a au plus %2 emplacements</translation>
    </message>
    <message>
        <source>TICKSCNUM: the tick count must be 1..%1</source>
        <translation>TICKSCNUM : le nombre de graduations doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>TICKSCNUM: the path has no length to put ticks on</source>
        <translation>TICKSCNUM : le chemin n&apos;a pas de longueur où placer des graduations</translation>
    </message>
    <message>
        <source>POLYDRAW: the path would grow beyond %1 elements</source>
        <translation>POLYDRAW : le chemin dépasserait %1 éléments</translation>
    </message>
    <message>
        <source>POLYTRANS: the path has no width to map onto the segment</source>
        <translation>POLYTRANS : le chemin n&apos;a pas de largeur à reporter sur le segment</translation>
    </message>
    <message>
        <source>%1: %2 %3 given, but there are no control points to rewrite</source>
        <translation>%1 : %2 %3 donné, mais il n&apos;y a aucun point de contrôle à réécrire</translation>
    </message>
    <message>
        <source>%1: %2 %3 is outside 0..%4</source>
        <translation>%1 : %2 %3 hors de 0..%4</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>link to slot</source>
        <translation>lien vers l&apos;emplacement</translation>
    </message>
    <message>
        <source>link from slot</source>
        <translation>lien depuis l&apos;emplacement</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>no font found for the face &quot;%1&quot;; its text is not drawn</source>
        <translation>aucune police trouvée pour « %1 » ; son texte n&apos;est pas dessiné</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Erreur de chargement du fichier de modèles : %1</translation>
    </message>
    <message>
        <source>not a text file (line %1 holds a zero byte): no template read</source>
        <translation>pas un fichier texte (la ligne %1 contient un octet nul) : aucun modèle lu</translation>
    </message>
    <message>
        <source>the file is empty: no template found</source>
        <translation>le fichier est vide : aucun modèle trouvé</translation>
    </message>
    <message>
        <source>no template found (a template begins with a line &quot;TEMPLATE name&quot;)</source>
        <translation>aucun modèle trouvé (un modèle commence par une ligne « TEMPLATE nom »)</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: the file holds more than %2 templates, the most one template file may have; this one and the rest of the file are not read</source>
        <translation>modèle « %1 » : le fichier contient plus de %2 modèles, le maximum permis pour un fichier de modèles ; celui-ci et le reste du fichier ne sont pas lus</translation>
    </message>
    <message numerus="yes">
        <source>template &quot;%1&quot;: its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</source>
        <translation>
            <numerusform>modèle « %1 » : avec son %n emplacement, les modèles en ont %3 au total, plus que les %4 permis pour un fichier de modèles ; celui-ci et le reste du fichier ne sont pas lus</numerusform>
            <numerusform>modèle « %1 » : avec ses %n emplacements, les modèles en ont %3 au total, plus que les %4 permis pour un fichier de modèles ; celui-ci et le reste du fichier ne sont pas lus</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; template skipped</source>
        <translation>ligne TEMPLATE sans nom ; modèle ignoré</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: bad slot counts %2 (need 0 &lt;= points &lt;= slots &lt;= %3); template skipped</source>
        <translation>modèle « %1 » : nombres d&apos;emplacements invalides %2 (il faut 0 &lt;= points &lt;= emplacements &lt;= %3) ; modèle ignoré</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its slot definitions: %3</source>
        <translation>modèle « %1 » : erreur %2 dans ses définitions d&apos;emplacements : %3</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its code: %3</source>
        <translation>modèle « %1 » : erreur %2 dans son code : %3</translation>
    </message>
    <message>
        <source>Error loading string file: %1</source>
        <translation>Erreur de chargement du fichier de textes : %1</translation>
    </message>
    <message numerus="yes">
        <source>the outline flattens to some %n points, more than the %2 a shape may have</source>
        <translation>
            <numerusform>le contour aplati compte environ %n point, plus que les %2 permis pour une forme</numerusform>
            <numerusform>le contour aplati compte environ %n points, plus que les %2 permis pour une forme</numerusform>
        </translation>
    </message>
    <message>
        <source>the outline&apos;s edges overlap in more than %1 pairs</source>
        <translation>les arêtes du contour se chevauchent en plus de %1 paires</translation>
    </message>
    <message numerus="yes">
        <source>the outline has %n edges lying on one another, more than the %2 a shape may have</source>
        <translation>
            <numerusform>le contour a %n arête superposée, plus que les %2 permises pour une forme</numerusform>
            <numerusform>le contour a %n arêtes superposées, plus que les %2 permises pour une forme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the shape draws nothing</source>
        <translation>%1 ; la forme ne dessine rien</translation>
    </message>
    <message>
        <source>cannot open sequence file: %1</source>
        <translation>impossible d&apos;ouvrir le fichier d&apos;animation : %1</translation>
    </message>
    <message>
        <source>cannot read sequence file: %1</source>
        <translation>impossible de lire le fichier d&apos;animation : %1</translation>
    </message>
    <message>
        <source>neither a TEMPLATE line nor a keyframe line (which begins with its shape number); line skipped</source>
        <translation>ni une ligne TEMPLATE ni une ligne d&apos;image clé (qui commence par le numéro de sa forme) ; ligne ignorée</translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; its shape draws nothing</source>
        <translation>ligne TEMPLATE sans nom ; sa forme ne dessine rien</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; is not in template.set; its shape draws nothing</source>
        <translation>le modèle « %1 » n&apos;est pas dans template.set ; sa forme ne dessine rien</translation>
    </message>
    <message numerus="yes">
        <source>keyframe of shape %1, but only %n shapes are declared above it; line skipped</source>
        <translation>
            <numerusform>image clé de la forme %1, mais seulement %n forme est déclarée au-dessus ; ligne ignorée</numerusform>
            <numerusform>image clé de la forme %1, mais seulement %n formes sont déclarées au-dessus ; ligne ignorée</numerusform>
        </translation>
    </message>
    <message>
        <source>keyframe at frame %1, outside 0 to %2; line skipped</source>
        <translation>image clé à l&apos;image %1, hors de 0 à %2 ; ligne ignorée</translation>
    </message>
    <message>
        <source>keyframe of shape %1 at frame %2: %3 is not a finite number; line skipped</source>
        <translation>image clé de la forme %1 à l&apos;image %2 : %3 n&apos;est pas un nombre fini ; ligne ignorée</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>alpha</translation>
    </message>
    <message>
        <source>the x of slot %1</source>
        <translation>le x de l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>the y of slot %1</source>
        <translation>le y de l&apos;emplacement %1</translation>
    </message>
    <message numerus="yes">
        <source>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last</source>
        <translation>
            <numerusform>le fichier se termine au milieu de cette ligne : l&apos;image clé de la forme %1 à l&apos;image %2 contient %3 de son %n nombre, et les manquants répètent le dernier</numerusform>
            <numerusform>le fichier se termine au milieu de cette ligne : l&apos;image clé de la forme %1 à l&apos;image %2 contient %3 de ses %n nombres, et les manquants répètent le dernier</numerusform>
        </translation>
    </message>
    <message>
        <source>a blank line ends the sequence here: line %1 after it was not read</source>
        <translation>une ligne vide termine l&apos;animation ici : la ligne %1 qui la suit n&apos;a pas été lue</translation>
    </message>
    <message numerus="yes">
        <source>a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read</source>
        <translation>
            <numerusform>une ligne vide termine l&apos;animation ici : %n ligne qui la suit, de la ligne %2 à la ligne %3, n&apos;a pas été lue</numerusform>
            <numerusform>une ligne vide termine l&apos;animation ici : %n lignes qui la suivent, de la ligne %2 à la ligne %3, n&apos;ont pas été lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more lines had problems; only the first %2 were listed</source>
        <translation>
            <numerusform>%n autre ligne avait des problèmes ; seules les %2 premières ont été listées</numerusform>
            <numerusform>%n autres lignes avaient des problèmes ; seules les %2 premières ont été listées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shapes have %n slots together; the limit is %2</source>
        <translation>
            <numerusform>les formes ont %n emplacement au total ; la limite est %2</numerusform>
            <numerusform>les formes ont %n emplacements au total ; la limite est %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the animation is too large to precalculate: %1 need %2 frame values (each slot and each shape&apos;s attributes in every frame); the limit is %3</source>
        <translation>l&apos;animation est trop grande pour être précalculée : %1 demandent %2 valeurs d&apos;image (chaque emplacement et les attributs de chaque forme à chaque image) ; la limite est %3</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes x %3 slots</source>
        <translation>%1 images x %2 formes x %3 emplacements</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes with %3 slots in all</source>
        <translation>%1 images x %2 formes avec %3 emplacements en tout</translation>
    </message>
    <message>
        <source>%1; sequence not loaded</source>
        <translation>%1 ; animation non chargée</translation>
    </message>
    <message>
        <source>cannot save sequence: %1</source>
        <translation>impossible d&apos;enregistrer l&apos;animation : %1</translation>
    </message>
    <message>
        <source>rendering cancelled</source>
        <translation>rendu annulé</translation>
    </message>
    <message>
        <source>%1; nothing rendered</source>
        <translation>%1 ; rien n&apos;a été rendu</translation>
    </message>
    <message>
        <source>no frames to render: the last keyframe is frame 0</source>
        <translation>aucune image à rendre : la dernière image clé est l&apos;image 0</translation>
    </message>
    <message>
        <source>template %1: %2</source>
        <translation>modèle %1 : %2</translation>
    </message>
    <message>
        <source>cannot write the briefing: another program is writing into this folder</source>
        <translation>impossible d&apos;écrire le briefing : un autre programme écrit dans ce dossier</translation>
    </message>
    <message>
        <source>cannot write the briefing: %1</source>
        <translation>impossible d&apos;écrire le briefing : %1</translation>
    </message>
    <message>
        <source>cannot create file: %1</source>
        <translation>impossible de créer le fichier : %1</translation>
    </message>
    <message>
        <source>cannot write file: %1</source>
        <translation>impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>cannot write file: part %1 would grow beyond %2 bytes at frame %3, more than its index can address; begin a new part at an earlier frame</source>
        <translation>impossible d&apos;écrire le fichier : la partie %1 dépasserait %2 octets à l&apos;image %3, plus que son index ne peut adresser ; commencez une nouvelle partie à une image antérieure</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1: %2</source>
        <translation>impossible de créer le dossier : %1 : %2</translation>
    </message>
    <message>
        <source>cannot read file: %1</source>
        <translation>impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: %2 (when drawn)</source>
        <translation>modèle « %1 » : %2 (au dessin)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
</context>
<context>
    <name>MessageBoxReport</name>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problème :</numerusform>
            <numerusform>%n problèmes :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (see the details).</source>
        <translation>
            <numerusform>... et %n autre (voir les détails).</numerusform>
            <numerusform>... et %n autres (voir les détails).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>   Change Keyframe?</source>
        <translation>   Changer d&apos;image cle?</translation>
    </message>
    <message>
        <source>Move the frame:</source>
        <translation>Déplacer le cadre:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RenderDlg</name>
    <message>
        <source>   The way to create the finished animation</source>
        <translation>   La facon de creer l&apos;animation finie</translation>
    </message>
    <message>
        <source>The path to the map and the mission briefing</source>
        <translation>Le chemin d&apos;accès à la carte et le briefing de la mission</translation>
    </message>
    <message>
        <source>Overview...</source>
        <translation>Examen...</translation>
    </message>
    <message>
        <source>Select up to three partitions briefing points</source>
        <translation>Wählen sie bis zu drei partitionen briefing punkte</translation>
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
        <source>The second part cannot begin before the first one (frame %1).</source>
        <translation>La deuxième partie ne peut pas commencer avant la première (image %1).</translation>
    </message>
    <message>
        <source>The third part cannot begin before the second one (frame %1).</source>
        <translation>La troisième partie ne peut pas commencer avant la deuxième (image %1).</translation>
    </message>
</context>
<context>
    <name>TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <source>Shape %1, %2: click to select it</source>
        <translation>Forme %1, %2 : cliquez pour la sélectionner</translation>
    </message>
    <message>
        <source>Keyframe at frame %1: drag it along the row to move it</source>
        <translation>Image clé à l&apos;image %1 : faites-la glisser le long de la ligne pour la déplacer</translation>
    </message>
    <message>
        <source>Frame %1: click or drag to go there; Ctrl+wheel zooms</source>
        <translation>Image %1 : cliquez ou faites glisser pour y aller ; Ctrl+molette pour zoomer</translation>
    </message>
</context>
<context>
    <name>TrblDlg</name>
    <message>
        <source>   Invalid frame number</source>
        <translation>   Numero de trame invalide</translation>
    </message>
    <message>
        <source>This frame is not, or you&apos;re trying to overwrite an existing frame</source>
        <translation>Ce cadre ne est pas, ou que vous essayez de remplacer un cadre existant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Move point</source>
        <translation>Déplacer le point</translation>
    </message>
    <message>
        <source>Move shape</source>
        <translation>Déplacer la forme</translation>
    </message>
    <message>
        <source>Set parameter</source>
        <translation>Modifier le paramètre</translation>
    </message>
    <message>
        <source>Add form</source>
        <translation>Ajouter une forme</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Supprimer la forme</translation>
    </message>
    <message>
        <source>Copy form</source>
        <translation>Copier la forme</translation>
    </message>
    <message>
        <source>Set width</source>
        <translation>Modifier la largeur</translation>
    </message>
    <message>
        <source>Set colour</source>
        <translation>Modifier la couleur</translation>
    </message>
    <message>
        <source>Set alpha</source>
        <translation>Modifier l&apos;alpha</translation>
    </message>
    <message>
        <source>Add keyframe</source>
        <translation>Ajouter une image clé</translation>
    </message>
    <message>
        <source>Delete keyframe</source>
        <translation>Supprimer l&apos;image clé</translation>
    </message>
    <message>
        <source>Move keyframe</source>
        <translation>Déplacer l&apos;image clé</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
</context>
<context>
    <name>ViewStatus</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>x %1  y %2</source>
        <translation>x %1  y %2</translation>
    </message>
</context>
<context>
    <name>WidthDlg</name>
    <message>
        <source>   Select the thickness of the figure</source>
        <translation>   Selectionnez l&apos;epaisseur de la figure</translation>
    </message>
    <message>
        <source>Select the thickness figures:</source>
        <translation>Selectionnez les chiffres</translation>
    </message>
    <message>
        <source>(thickness label, second line)</source>
        <extracomment>Second line of &quot;Select the thickness figures:&quot;; left empty where the label takes one line.</extracomment>
        <translation>d&apos;epaisseur:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Not enough memory while reading %1.</source>
        <translation>Mémoire insuffisante pour lire %1.</translation>
    </message>
</context>
</TS>
