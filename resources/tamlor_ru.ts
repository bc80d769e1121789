<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AddDial</name>
    <message>
        <source>   Add Keyframe?</source>
        <translation>   Добавить ключевой кадр?</translation>
    </message>
    <message>
        <source>Add key number:</source>
        <translation>Добавить кадр номер:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AddShpDlg</name>
    <message>
        <source>   Create the shape</source>
        <translation>   Создать фигуру</translation>
    </message>
    <message>
        <source>Create the shape of the primitive:</source>
        <translation>Создать фигуру из примитива:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AlphaDlg</name>
    <message>
        <source>  Installation transparency</source>
        <translation>  Установка прозрачности</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BackgroundLoader</name>
    <message>
        <source>Cannot read this file as a picture: %1</source>
        <translation>Не удаётся прочитать этот файл как изображение: %1</translation>
    </message>
    <message>
        <source>This picture is too large for a background: %1 × %2 pixels, more than the %3 million pixels a background may have.</source>
        <translation>Это изображение слишком велико для фона: %1 × %2 пикселей, а фон может содержать не более %3 млн пикселей.</translation>
    </message>
    <message numerus="yes">
        <source>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</source>
        <translation>
            <numerusform>Этот файл BMP обрезан: его заголовок указывает %1 байт, а в файле только %2.</numerusform>
            <numerusform>Этот файл BMP обрезан: его заголовок указывает %1 байта, а в файле только %2.</numerusform>
            <numerusform>Этот файл BMP обрезан: его заголовок указывает %1 байт, а в файле только %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>       About the program</source>
        <translation>       О программе</translation>
    </message>
    <message>
        <source>Tamlor version: 2.0</source>
        <translation>Tamlor, версия: 2.0</translation>
    </message>
    <message>
        <source>Animated maps for mission briefings</source>
        <translation>Анимированные карты для брифингов миссий</translation>
    </message>
    <message>
        <source>Copyright © the Tamlor authors</source>
        <translation>Copyright © авторы Tamlor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Documentation: README.md in the Tamlor sources</source>
        <translation>Документация: README.md в исходных текстах Tamlor</translation>
    </message>
    <message>
        <source>Support: the Tamlor issue tracker</source>
        <translation>Поддержка: система учёта задач Tamlor</translation>
    </message>
    <message>
        <source>Template set: %1</source>
        <translation>Набор шаблонов: %1</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>The template file has errors:</source>
        <translation type="vanished">В файле шаблонов есть ошибки:</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;All files (*)</source>
        <translation>Точечные рисунки (*.bmp);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Шаблон %1: %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Precalculating animation ...</source>
        <translation>Предварительный расчёт анимации ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Создать брифинг</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Кадр %1 из %2</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 frames in %3 parts</source>
        <translation type="vanished">Брифинг записан в %1: кадров: %2, частей: %3</translation>
    </message>
    <message>
        <source>Briefing cancelled; its files were removed</source>
        <translation>Создание брифинга отменено; его файлы удалены</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation>В анимации есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>A briefing is being created. Cancel it and close?</source>
        <translation>Идёт создание брифинга. Отменить его и закрыть?</translation>
    </message>
    <message>
        <source>The clipboard holds no shapes of a sequence; nothing was pasted</source>
        <translation>В буфере обмена нет фигур анимации; ничего не вставлено</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; of the pasted shapes is not in template.set; nothing was pasted</source>
        <translation>Шаблона «%1» вставляемых фигур нет в template.set; ничего не вставлено</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 %3</source>
        <translation>Брифинг записан в %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n parts</source>
        <translation>
            <numerusform>в %n части</numerusform>
            <numerusform>в %n частях</numerusform>
            <numerusform>в %n частях</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDelDlg</name>
    <message>
        <source>   Delete Keyframe?</source>
        <translation>   Удалить ключевой кадр?</translation>
    </message>
    <message>
        <source>Delete key number:</source>
        <translation>Удалить кадр номер:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Save sequence	Ctrl+S</source>
        <translation>&amp;Сохранить анимацию	Ctrl-S</translation>
    </message>
    <message>
        <source>&amp;Load sequence	Ctrl+L</source>
        <translation>&amp;Загрузить анимацию	Ctrl-L</translation>
    </message>
    <message>
        <source>&amp;Load background</source>
        <translation>&amp;Загрузить фон</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Add form	Ins</source>
        <translation>&amp;Добавить фигуру	Ins</translation>
    </message>
    <message>
        <source>&amp;Delete form	Del</source>
        <translation>&amp;Удалить фигуру	Del</translation>
    </message>
    <message>
        <source>&amp;Copy form</source>
        <translation>&amp;Копировать фигуру</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Панель &amp;инструментов</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>Панель &amp;статуса</translation>
    </message>
    <message>
        <source>&amp;Dialog Editor	Alt-E</source>
        <translation>&amp;Редактирование анимации	Alt-E</translation>
    </message>
    <message>
        <source>&amp;Animate	Space</source>
        <translation>&amp;Воспроизвести	Space</translation>
    </message>
    <message>
        <source>Animation &amp;stop	Esc</source>
        <translation>&amp;Остановить	Esc</translation>
    </message>
    <message>
        <source>&amp;Add keyframe	NumLock +</source>
        <translation>&amp;Добавить ключевой кадр	NumLock +</translation>
    </message>
    <message>
        <source>De&amp;lete keyframe	NumLock -</source>
        <translation>&amp;Удалить ключевой кадр	NumLock -</translation>
    </message>
    <message>
        <source>&amp;Edit keyframe</source>
        <translation>&amp;Редактировать ключевой кадр</translation>
    </message>
    <message>
        <source>&amp;Next keyframe	PgUp</source>
        <translation>&amp;Следующий ключевой кадр	PgUp</translation>
    </message>
    <message>
        <source>&amp;Previous keyframe	PgDn</source>
        <translation>&amp;Предыдущий ключевой кадр	PgDn</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Создать брифинг</translation>
    </message>
    <message>
        <source>&amp;About editor</source>
        <translation>&amp;О редакторе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>   Multilingual editor briefing animation</source>
        <translation>   Мультиязычный редактор анимации брифинга</translation>
    </message>
    <message>
        <source>Cannot open file: %s</source>
        <translation>Невозможно открыть файл: %s</translation>
    </message>
    <message>
        <source>Bad batchfile line:
%s</source>
        <translation>Недопустимая строка в пакетном файле:
%s</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>Сохранить анимацию в файл</translation>
    </message>
    <message>
        <source>Download animation from file</source>
        <translation>Загрузить анимацию из файла</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Стереть выбранное
Стереть</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Стереть все
Стереть все</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопировать выделенное и поместить в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезать выделенное и поместить в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Найти указанный текст
Найти</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставить содержимое буфера обмена
Вставить</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Повторить последнее действие
Повторить</translation>
    </message>
    <message>
        <source>Replace the specified text with another
Replace</source>
        <translation>Заменить указанный текст другим
Заменить</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Выделить весь документ
Выделить всеl</translation>
    </message>
    <message>
        <source>Return to the last action
Undo</source>
        <translation>Возвратиться к последнему действию
Отменить</translation>
    </message>
    <message>
        <source>Repeat the last action
Redo</source>
        <translation>Повторить предыдущее отмененное действие
Переделать</translation>
    </message>
    <message>
        <source>Splits the active window into parts
Split</source>
        <translation>Делит активное окно на части
Разделить</translation>
    </message>
    <message>
        <source>Show the program&apos;s information and version number
Info</source>
        <translation>Показать сведения о программе и номер версии
Info</translation>
    </message>
    <message>
        <source>Exit the program and save the changes
Exit</source>
        <translation>Выйти из программы и сохранить изменения
Выйти</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Перейти к следующему окну панели
Следующее окно</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Вернуться к предыдущему окну панели
Предыдущее окно</translation>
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
        <translation>Показать или скрыть панель инструментов
ToolBar</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показать или скрыть строку состояния
StatusBar</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Изменить размера окна</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Изменить положения окна</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Свернуть окно в трей</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Развернуть окно до полного размера</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Перейти к следующему окну</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Перейти к предыдущему окну</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Закрыть активное окно и сохранить изменения</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Восстановить окно до нормального размера</translation>
    </message>
    <message>
        <source>Activate task list</source>
        <translation>Активировать список задач</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation type="vanished">В анимации есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl-Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl-Y</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Отменить: %1	Ctrl-Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>&amp;Повторить: %1	Ctrl-Y</translation>
    </message>
    <message>
        <source>&amp;New sequence	Ctrl+N</source>
        <translation>&amp;Новая анимация	Ctrl-N</translation>
    </message>
    <message>
        <source>Save sequence &amp;as...	Ctrl+Shift+S</source>
        <translation>Сохранить анимацию &amp;как...	Ctrl-Shift-S</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl-X</translation>
    </message>
    <message>
        <source>C&amp;opy	Ctrl+C</source>
        <translation>Копи&amp;ровать	Ctrl-C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl-V</translation>
    </message>
    <message>
        <source>&amp;Recent sequences</source>
        <translation>&amp;Последние анимации</translation>
    </message>
    <message>
        <source>Templates: %1</source>
        <translation>Шаблоны: %1</translation>
    </message>
    <message>
        <source>The file no longer exists; it was taken off the recent sequences.</source>
        <translation>Файл больше не существует; он убран из последних анимаций.</translation>
    </message>
    <message>
        <source>Start a new animation with the same templates</source>
        <translation>Начать новую анимацию с теми же шаблонами</translation>
    </message>
    <message>
        <source>Save animation to a file of another name</source>
        <translation>Сохранить анимацию в файл с другим именем</translation>
    </message>
    <message>
        <source>Ti&amp;meline</source>
        <translation>&amp;Шкала времени</translation>
    </message>
    <message>
        <source>Show or hide the timeline of every shape&apos;s keyframes
Timeline</source>
        <translation>Показать или скрыть шкалу времени с ключевыми кадрами всех фигур
Шкала времени</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Ctrl++</source>
        <translation>&amp;Увеличить	Ctrl-+</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Ctrl+-</source>
        <translation>У&amp;меньшить	Ctrl--</translation>
    </message>
    <message>
        <source>&amp;Actual size	Ctrl+0</source>
        <translation>&amp;Фактический размер	Ctrl-0</translation>
    </message>
    <message>
        <source>&amp;Fit to window	Ctrl+9</source>
        <translation>По размеру &amp;окна	Ctrl-9</translation>
    </message>
    <message>
        <source>O&amp;nion skin</source>
        <translation>&amp;Калька</translation>
    </message>
    <message>
        <source>Magnify the view
Zoom in</source>
        <translation>Увеличить изображение
Увеличить</translation>
    </message>
    <message>
        <source>Reduce the view
Zoom out</source>
        <translation>Уменьшить изображение
Уменьшить</translation>
    </message>
    <message>
        <source>Show the canvas at its actual size
Actual size</source>
        <translation>Показать холст в фактическом размере
Фактический размер</translation>
    </message>
    <message>
        <source>Show the whole canvas in the window
Fit to window</source>
        <translation>Показать весь холст в окне
По размеру окна</translation>
    </message>
    <message>
        <source>Show the selected form faintly at its keyframes before and after this frame
Onion skin</source>
        <translation>Показать выбранную фигуру бледно в её ключевых кадрах до и после этого кадра
Калька</translation>
    </message>
</context>
<context>
    <name>DelShpDlg</name>
    <message>
        <source>   Remove shape</source>
        <translation>   Удалить фигуру</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this figure?</source>
        <translation>Вы точно хотите удалить эту фигуру?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>   Editing keyframes</source>
        <translation>   Редактирование ключевых кадров</translation>
    </message>
    <message>
        <source>Current frame:</source>
        <translation>Текущий кадр:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключевой</translation>
    </message>
    <message>
        <source>List of staff</source>
        <translation>Список кадров</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Введите положительное целое число.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>is a character device, not a regular file</source>
        <translation>это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>is a block device, not a regular file</source>
        <translation>это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>is a special file, not a regular file</source>
        <translation>это специальный файл, а не обычный файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the file it links to, %1, is read-only</source>
        <translation>файл, на который указывает ссылка, %1, доступен только для чтения</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>в папку %1 нельзя записывать</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
    <message>
        <source>Stack underflow</source>
        <translation>Не хватает значений в стеке</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Undefined function</source>
        <translation>Неопределённая функция</translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation>Ожидается целое число</translation>
    </message>
    <message>
        <source>Double expected</source>
        <translation>Ожидается вещественное число</translation>
    </message>
    <message>
        <source>Path begin unexpected</source>
        <translation>Неожиданное начало пути</translation>
    </message>
    <message>
        <source>Path end unexpected</source>
        <translation>Неожиданный конец пути</translation>
    </message>
    <message>
        <source>Three nums unexpected</source>
        <translation>Ожидаются три числа</translation>
    </message>
    <message>
        <source>Number out of range</source>
        <translation>Число вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Path without extent</source>
        <translation>Путь без протяжённости</translation>
    </message>
    <message>
        <source>Path too long</source>
        <translation>Слишком длинный путь</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Undefined function called: %1</source>
        <translation>Вызов неопределённой функции: %1</translation>
    </message>
    <message>
        <source>No output path to draw on</source>
        <translation>Нет выходного пути для рисования</translation>
    </message>
    <message>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>«)» без парной «(»</translation>
    </message>
    <message numerus="yes">
        <source>the paths of one evaluation would hold %n elements; the limit is %2</source>
        <translation>
            <numerusform>пути одного вычисления содержали бы %n элемент; предел — %2</numerusform>
            <numerusform>пути одного вычисления содержали бы %n элемента; предел — %2</numerusform>
            <numerusform>пути одного вычисления содержали бы %n элементов; предел — %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a template has at most %2 slots</source>
        <translation>%1: у шаблона не больше %2 слотов</translation>
    </message>
    <message>
        <source>TICKSCNUM: the tick count must be 1..%1</source>
        <translation>TICKSCNUM: число делений должно быть от 1 до %1</translation>
    </message>
    <message>
        <source>TICKSCNUM: the path has no length to put ticks on</source>
        <translation>TICKSCNUM: у пути нет длины, на которую можно нанести деления</translation>
    </message>
    <message>
        <source>POLYDRAW: the path would grow beyond %1 elements</source>
        <translation>POLYDRAW: путь превысил бы %1 элементов</translation>
    </message>
    <message>
        <source>POLYTRANS: the path has no width to map onto the segment</source>
        <translation>POLYTRANS: у пути нет ширины, чтобы отобразить его на отрезок</translation>
    </message>
    <message>
        <source>%1: %2 %3 given, but there are no control points to rewrite</source>
        <translation>%1: %2 = %3, но нет контрольных точек, которые можно переписать</translation>
    </message>
    <message>
        <source>%1: %2 %3 is outside 0..%4</source>
        <translation>%1: %2 = %3 вне диапазона 0..%4</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>слот</translation>
    </message>
    <message>
        <source>link to slot</source>
        <translation>ссылка на слот</translation>
    </message>
    <message>
        <source>link from slot</source>
        <translation>ссылка от слота</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>no font found for the face &quot;%1&quot;; its text is not drawn</source>
        <translation>не найден шрифт для гарнитуры «%1»; её текст не рисуется</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Ошибка загрузки файла шаблонов: %1</translation>
    </message>
    <message>
        <source>not a text file (line %1 holds a zero byte): no template read</source>
        <translation>не текстовый файл (в строке %1 нулевой байт): шаблоны не прочитаны</translation>
    </message>
    <message>
        <source>the file is empty: no template found</source>
        <translation>файл пуст: шаблоны не найдены</translation>
    </message>
    <message>
        <source>no template found (a template begins with a line &quot;TEMPLATE name&quot;)</source>
        <translation>шаблоны не найдены (шаблон начинается строкой «TEMPLATE имя»)</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: the file holds more than %2 templates, the most one template file may have; this one and the rest of the file are not read</source>
        <translation>шаблон «%1»: в файле больше %2 шаблонов — больше, чем допускается в одном файле шаблонов; этот шаблон и остаток файла не прочитаны</translation>
    </message>
    <message numerus="yes">
        <source>template &quot;%1&quot;: its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</source>
        <translation>
            <numerusform>шаблон «%1»: с его %n слотом у шаблонов вместе слотов: %3, больше допустимых %4 на один файл шаблонов; этот шаблон и остаток файла не прочитаны</numerusform>
            <numerusform>шаблон «%1»: с его %n слотами у шаблонов вместе слотов: %3, больше допустимых %4 на один файл шаблонов; этот шаблон и остаток файла не прочитаны</numerusform>
            <numerusform>шаблон «%1»: с его %n слотами у шаблонов вместе слотов: %3, больше допустимых %4 на один файл шаблонов; этот шаблон и остаток файла не прочитаны</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; template skipped</source>
        <translation>строка TEMPLATE без имени; шаблон пропущен</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: bad slot counts %2 (need 0 &lt;= points &lt;= slots &lt;= %3); template skipped</source>
        <translation>шаблон «%1»: недопустимые числа слотов %2 (нужно 0 &lt;= точки &lt;= слоты &lt;= %3); шаблон пропущен</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its slot definitions: %3</source>
        <translation>шаблон «%1»: ошибка %2 в определениях слотов: %3</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its code: %3</source>
        <translation>шаблон «%1»: ошибка %2 в коде: %3</translation>
    </message>
    <message>
        <source>Error loading string file: %1</source>
        <translation>Ошибка загрузки файла строк: %1</translation>
    </message>
    <message numerus="yes">
        <source>the outline flattens to some %n points, more than the %2 a shape may have</source>
        <translation>
            <numerusform>контур после спрямления даёт около %n точки — больше допустимых для фигуры %2</numerusform>
            <numerusform>контур после спрямления даёт около %n точек — больше допустимых для фигуры %2</numerusform>
            <numerusform>контур после спрямления даёт около %n точек — больше допустимых для фигуры %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the outline&apos;s edges overlap in more than %1 pairs</source>
        <translation>рёбра контура перекрываются более чем в %1 парах</translation>
    </message>
    <message numerus="yes">
        <source>the outline has %n edges lying on one another, more than the %2 a shape may have</source>
        <translation>
            <numerusform>у контура %n наложенное ребро — больше допустимых для фигуры %2</numerusform>
            <numerusform>у контура %n наложенных ребра — больше допустимых для фигуры %2</numerusform>
            <numerusform>у контура %n наложенных рёбер — больше допустимых для фигуры %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the shape draws nothing</source>
        <translation>%1; фигура ничего не рисует</translation>
    </message>
    <message>
        <source>cannot open sequence file: %1</source>
        <translation>не удаётся открыть файл анимации: %1</translation>
    </message>
    <message>
        <source>cannot read sequence file: %1</source>
        <translation>не удаётся прочитать файл анимации: %1</translation>
    </message>
    <message>
        <source>neither a TEMPLATE line nor a keyframe line (which begins with its shape number); line skipped</source>
        <translation>ни строка TEMPLATE, ни строка ключевого кадра (она начинается с номера фигуры); строка пропущена</translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; its shape draws nothing</source>
        <translation>строка TEMPLATE без имени; её фигура ничего не рисует</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; is not in template.set; its shape draws nothing</source>
        <translation>шаблона «%1» нет в template.set; его фигура ничего не рисует</translation>
    </message>
    <message numerus="yes">
        <source>keyframe of shape %1, but only %n shapes are declared above it; line skipped</source>
        <translation>
            <numerusform>ключевой кадр фигуры %1, но выше объявлена только %n фигура; строка пропущена</numerusform>
            <numerusform>ключевой кадр фигуры %1, но выше объявлены только %n фигуры; строка пропущена</numerusform>
            <numerusform>ключевой кадр фигуры %1, но выше объявлено только %n фигур; строка пропущена</numerusform>
        </translation>
    </message>
    <message>
        <source>keyframe at frame %1, outside 0 to %2; line skipped</source>
        <translation>ключевой кадр в кадре %1, вне диапазона от 0 до %2; строка пропущена</translation>
    </message>
    <message>
        <source>keyframe of shape %1 at frame %2: %3 is not a finite number; line skipped</source>
        <translation>ключевой кадр фигуры %1 в кадре %2: %3 — не конечное число; строка пропущена</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>альфа</translation>
    </message>
    <message>
        <source>the x of slot %1</source>
        <translation>x слота %1</translation>
    </message>
    <message>
        <source>the y of slot %1</source>
        <translation>y слота %1</translation>
    </message>
    <message numerus="yes">
        <source>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last</source>
        <translation>
            <numerusform>файл кончается посреди этой строки: ключевой кадр фигуры %1 в кадре %2 содержит %3 из %n числа, а недостающие повторяют последнее</numerusform>
            <numerusform>файл кончается посреди этой строки: ключевой кадр фигуры %1 в кадре %2 содержит %3 из %n чисел, а недостающие повторяют последнее</numerusform>
            <numerusform>файл кончается посреди этой строки: ключевой кадр фигуры %1 в кадре %2 содержит %3 из %n чисел, а недостающие повторяют последнее</numerusform>
        </translation>
    </message>
    <message>
        <source>a blank line ends the sequence here: line %1 after it was not read</source>
        <translation>здесь анимацию завершает пустая строка: строка %1 после неё не прочитана</translation>
    </message>
    <message numerus="yes">
        <source>a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read</source>
        <translation>
            <numerusform>здесь анимацию завершает пустая строка: %n строка после неё, со строки %2 по строку %3, не прочитана</numerusform>
            <numerusform>здесь анимацию завершает пустая строка: %n строки после неё, со строки %2 по строку %3, не прочитаны</numerusform>
            <numerusform>здесь анимацию завершает пустая строка: %n строк после неё, со строки %2 по строку %3, не прочитаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more lines had problems; only the first %2 were listed</source>
        <translation>
            <numerusform>ещё в %n строке были проблемы; перечислены только первые %2</numerusform>
            <numerusform>ещё в %n строках были проблемы; перечислены только первые %2</numerusform>
            <numerusform>ещё в %n строках были проблемы; перечислены только первые %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shapes have %n slots together; the limit is %2</source>
        <translation>
            <numerusform>у фигур вместе %n слот; предел — %2</numerusform>
            <numerusform>у фигур вместе %n слота; предел — %2</numerusform>
            <numerusform>у фигур вместе %n слотов; предел — %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the animation is too large to precalculate: %1 need %2 frame values (each slot and each shape&apos;s attributes in every frame); the limit is %3</source>
        <translation>анимация слишком велика для предрасчёта: %1 — нужно значений кадров: %2 (каждый слот и атрибуты каждой фигуры в каждом кадре); предел — %3</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes x %3 slots</source>
        <translation>кадров: %1, фигур: %2, слотов у каждой: %3</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes with %3 slots in all</source>
        <translation>кадров: %1, фигур: %2, слотов всего: %3</translation>
    </message>
    <message>
        <source>%1; sequence not loaded</source>
        <translation>%1; анимация не загружена</translation>
    </message>
    <message>
        <source>cannot save sequence: %1</source>
        <translation>не удаётся сохранить анимацию: %1</translation>
    </message>
    <message>
        <source>rendering cancelled</source>
        <translation>отрисовка отменена</translation>
    </message>
    <message>
        <source>%1; nothing rendered</source>
        <translation>%1; ничего не отрисовано</translation>
    </message>
    <message>
        <source>no frames to render: the last keyframe is frame 0</source>
        <translation>нет кадров для отрисовки: последний ключевой кадр — кадр 0</translation>
    </message>
    <message>
        <source>template %1: %2</source>
        <translation>шаблон %1: %2</translation>
    </message>
    <message>
        <source>cannot write the briefing: another program is writing into this folder</source>
        <translation>не удаётся записать брифинг: в эту папку пишет другая программа</translation>
    </message>
    <message>
        <source>cannot write the briefing: %1</source>
        <translation>не удаётся записать брифинг: %1</translation>
    </message>
    <message>
        <source>cannot create file: %1</source>
        <translation>не удаётся создать файл: %1</translation>
    </message>
    <message>
        <source>cannot write file: %1</source>
        <translation>не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>cannot write file: part %1 would grow beyond %2 bytes at frame %3, more than its index can address; begin a new part at an earlier frame</source>
        <translation>не удаётся записать файл: часть %1 превысила бы %2 байт на кадре %3 — больше, чем может адресовать её индекс; начните новую часть с более раннего кадра</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>не удаётся создать папку: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1: %2</source>
        <translation>не удаётся создать папку: %1: %2</translation>
    </message>
    <message>
        <source>cannot read file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: %2 (when drawn)</source>
        <translation>шаблон «%1»: %2 (при рисовании)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
</context>
<context>
    <name>MessageBoxReport</name>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n проблема:</numerusform>
            <numerusform>%n проблемы:</numerusform>
            <numerusform>%n проблем:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (see the details).</source>
        <translation>
            <numerusform>... и ещё %n (см. подробности).</numerusform>
            <numerusform>... и ещё %n (см. подробности).</numerusform>
            <numerusform>... и ещё %n (см. подробности).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>   Change Keyframe?</source>
        <translation>   Изменить ключевой кадр?</translation>
    </message>
    <message>
        <source>Move the frame:</source>
        <translation>Переместить кадр:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RenderDlg</name>
    <message>
        <source>   The way to create the finished animation</source>
        <translation>   Путь для создания готовой анимации</translation>
    </message>
    <message>
        <source>The path to the map and the mission briefing</source>
        <translation>Путь к карте и миссии для брифинга</translation>
    </message>
    <message>
        <source>Overview...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Select up to three partitions briefing points</source>
        <translation>Выберите до трех точек разбиения брифинга</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The second part cannot begin before the first one (frame %1).</source>
        <translation>Вторая часть не может начинаться раньше первой (кадр %1).</translation>
    </message>
    <message>
        <source>The third part cannot begin before the second one (frame %1).</source>
        <translation>Третья часть не может начинаться раньше второй (кадр %1).</translation>
    </message>
</context>
<context>
    <name>TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <source>Shape %1, %2: click to select it</source>
        <translation>Фигура %1, %2: щёлкните, чтобы выбрать её</translation>
    </message>
    <message>
        <source>Keyframe at frame %1: drag it along the row to move it</source>
        <translation>Ключевой кадр %1: перетащите его вдоль строки, чтобы переместить</translation>
    </message>
    <message>
        <source>Frame %1: click or drag to go there; Ctrl+wheel zooms</source>
        <translation>Кадр %1: щёлкните или перетащите, чтобы перейти к нему; Ctrl+колесо — масштаб</translation>
    </message>
</context>
<context>
    <name>TrblDlg</name>
    <message>
        <source>   Invalid frame number</source>
        <translation>   Неверный номер кадра</translation>
    </message>
    <message>
        <source>This frame is not, or you&apos;re trying to overwrite an existing frame</source>
        <translation>Такого кадра нет, или Вы пытаетесь перезаписать существующий кадр</translation>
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
        <translation>Перемещение точки</translation>
    </message>
    <message>
        <source>Move shape</source>
        <translation>Перемещение фигуры</translation>
    </message>
    <message>
        <source>Set parameter</source>
        <translation>Изменение параметра</translation>
    </message>
    <message>
        <source>Add form</source>
        <translation>Добавление фигуры</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Удаление фигуры</translation>
    </message>
    <message>
        <source>Copy form</source>
        <translation>Копирование фигуры</translation>
    </message>
    <message>
        <source>Set width</source>
        <translation>Изменение ширины</translation>
    </message>
    <message>
        <source>Set colour</source>
        <translation>Изменение цвета</translation>
    </message>
    <message>
        <source>Set alpha</source>
        <translation>Изменение прозрачности</translation>
    </message>
    <message>
        <source>Add keyframe</source>
        <translation>Добавление ключевого кадра</translation>
    </message>
    <message>
        <source>Delete keyframe</source>
        <translation>Удаление ключевого кадра</translation>
    </message>
    <message>
        <source>Move keyframe</source>
        <translation>Перемещение ключевого кадра</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
</context>
<context>
    <name>ViewStatus</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Масштаб %1 %</translation>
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
        <translation>   Выбор толщины фигуры</translation>
    </message>
    <message>
        <source>Select the thickness figures:</source>
        <translation>Выберите ширину фигуры:</translation>
    </message>
    <message>
        <source>(thickness label, second line)</source>
        <extracomment>Second line of &quot;Select the thickness figures:&quot;; left empty where the label takes one line.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Not enough memory while reading %1.</source>
        <translation>Недостаточно памяти для чтения %1.</translation>
    </message>
</context>
</TS>
