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
    <message>
        <source>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</source>
        <translation>Ce fichier bitmap est tronqué : son en-tête annonce %1 octets, mais le fichier n&apos;en contient que %2.</translation>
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
        <translation>Briefing écrit dans %1 : %2 images en %3 parties</translation>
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
