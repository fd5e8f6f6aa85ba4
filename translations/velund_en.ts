<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>velund</name>
    <message>
        <source> в центре</source>
        <translation> in the centre</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> мм в буфере обмена: вставьте её в документ</source>
        <translation> mm on the clipboard: paste it into a document</translation>
    </message>
    <message>
        <source> мм, </source>
        <translation> mm, </translation>
    </message>
    <message>
        <source> не является файлом печати Velund</source>
        <translation> is not a Velund seal file</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Документация</source>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>&amp;Don't save</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Открыть параметры</source>
        <translation>&amp;Open parameters</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Распечатать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Создать новую печать</source>
        <translation>&amp;New seal</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>EX-метод</source>
        <translation>EX method</translation>
    </message>
    <message>
        <source>PDF, оттиск в векторах</source>
        <translation>PDF, vector impression</translation>
    </message>
    <message>
        <source>PNG, только оттиск на прозрачном фоне</source>
        <translation>PNG, impression only on a transparent background</translation>
    </message>
    <message>
        <source>SVG, оттиск в векторах</source>
        <translation>SVG, vector impression</translation>
    </message>
    <message>
        <source>Usage: velund [FILE.q80]
       velund rec | demo

Velund designs office seals: round, oval, rectangular, polygonal and
free-outline ink seals with text along the outline, centre text and
pictures, rendered as rasters that look hand-pressed.

  FILE.q80       open this design once the window has started, as
                 "Открыть параметры" does
  rec            record a demonstration into the file "demo" in the
                 working folder (Esc clicks, F1 pauses, F2 ends)
  demo           play the demonstration in "demo" back
  -h, --help     this text
  -v, --version  the program's version

The user guide opens with F1 ("Документация"). Settings between runs
(last folders, recent files) are kept in ~/.config/velund/velund.conf;
no design value is kept there. The command-line renderer is
velund-render(1).
</source>
        <translation>Usage: velund [FILE.q80]
       velund rec | demo

Velund designs office seals: round, oval, rectangular, polygonal and
free-outline ink seals with text along the outline, centre text and
pictures, rendered as rasters that look hand-pressed.

  FILE.q80       open this design once the window has started, as
                 "Open parameters" does
  rec            record a demonstration into the file "demo" in the
                 working folder (Esc clicks, F1 pauses, F2 ends)
  demo           play the demonstration in "demo" back
  -h, --help     this text
  -v, --version  the program's version

The user guide opens with F1 ("Documentation"). Settings between runs
(last folders, recent files) are kept in ~/.config/velund/velund.conf;
no design value is kept there. The command-line renderer is
velund-render(1).
</translation>
    </message>
    <message>
        <source>«Для документов»</source>
        <translation>«For documents»</translation>
    </message>
    <message>
        <source>«Для пакетов»</source>
        <translation>«For packages»</translation>
    </message>
    <message>
        <source>» открыт. Эти поля сохранены с ошибкой и оставлены как были:</source>
        <translation>» is open. These fields were saved with errors and left as they were:</translation>
    </message>
    <message>
        <source>Авто. кор.</source>
        <translation>Auto corr.</translation>
    </message>
    <message>
        <source>Авторазмер</source>
        <translation>Autosize</translation>
    </message>
    <message>
        <source>Автораспределение</source>
        <translation>Auto spacing</translation>
    </message>
    <message>
        <source>В файле нет разрешения: страница принята за %1 dpi.</source>
        <translation>The file gives no resolution: the page is taken as %1 dpi.</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Верхние строки</source>
        <translation>Top rows</translation>
    </message>
    <message>
        <source>Вид линии</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Вид рамки</source>
        <translation>Frame style</translation>
    </message>
    <message>
        <source>Все страницы</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>Все строки</source>
        <translation>All rows</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Вставить печать в документ MS Word</source>
        <translation>Insert the seal into an MS Word document</translation>
    </message>
    <message>
        <source>Выберите образец: он откроется как новая печать.</source>
        <translation>Choose a sample: it opens as a new seal.</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Выбрать цвет</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Выс. символов в %</source>
        <translation>Char. height, %</translation>
    </message>
    <message>
        <source>Высота в %</source>
        <translation>Height, %</translation>
    </message>
    <message>
        <source>Высота листа в см</source>
        <translation>Sheet height, cm</translation>
    </message>
    <message>
        <source>Высота сиволов в %</source>
        <translation>Char. height, %</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Документы PDF и сканы</source>
        <translation>PDF documents and scans</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Жирный шрифт</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Звёзды</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Звёзды в углах не работают</source>
        <translation>Stars in the corners do not work</translation>
    </message>
    <message>
        <source>Зеркало</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Зеркало: </source>
        <translation>Mirror: </translation>
    </message>
    <message>
        <source>Значок в виде щита</source>
        <translation>Shield badge</translation>
    </message>
    <message>
        <source>Из рисунков</source>
        <translation>Of pictures</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>Интервал</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Интервал между символами</source>
        <translation>Letter spacing</translation>
    </message>
    <message>
        <source>Использовать подрисунок</source>
        <translation>Use a sub-picture</translation>
    </message>
    <message>
        <source>К</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Кодировка</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Кол-во линий</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Кол-во рисунков</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Кол-во углов</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>Конструктор оттисков печатей</source>
        <translation>Seal impression designer</translation>
    </message>
    <message>
        <source>Координаты  X = </source>
        <translation>Coordinates  X = </translation>
    </message>
    <message>
        <source>Координаты  X = %1 мм</source>
        <translation>Coordinates  X = %1 mm</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Круглая печать в двойной рамке из треугольников: текст по кругу между двумя полосами рисунков</source>
        <translation>Round seal in a double frame of triangles: the text around the edge between two bands of pictures</translation>
    </message>
    <message>
        <source>Круглая печать индивидуального предпринимателя: ОГРНИП и ИНН по кругу, Ф. И. О. в центре</source>
        <translation>Round seal of a sole trader: the registration and taxpayer numbers around the edge, the full name in the centre</translation>
    </message>
    <message>
        <source>Круглая печать организации с надписью «ДЛЯ ДОКУМЕНТОВ» в центре</source>
        <translation>Round company seal with the words «for documents» in the centre</translation>
    </message>
    <message>
        <source>Круглая печать: название по кругу, ОГРН и ИНН во втором ряду, эмблема в центре</source>
        <translation>Round seal: the name around the edge, the registration and taxpayer numbers in the second row, an emblem in the centre</translation>
    </message>
    <message>
        <source>Круглые, овальные, прямоугольные,</source>
        <translation>Round, oval, rectangular,</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Ломанная линия(для истинных извращенцев)</source>
        <translation>Polyline (for true enthusiasts)</translation>
    </message>
    <message>
        <source>Макет формы</source>
        <translation>Form layout</translation>
    </message>
    <message>
        <source>Малая круглая печать для опечатывания конвертов и пакетов</source>
        <translation>Small round seal for sealing envelopes and packages</translation>
    </message>
    <message>
        <source>Между символами</source>
        <translation>Between letters</translation>
    </message>
    <message>
        <source>Между строками</source>
        <translation>Between rows</translation>
    </message>
    <message>
        <source>Минимальный отступ</source>
        <translation>Minimum margin</translation>
    </message>
    <message>
        <source>На каждую сторону</source>
        <translation>On each side</translation>
    </message>
    <message>
        <source>На клик</source>
        <translation>Per click</translation>
    </message>
    <message>
        <source>Наложение линии обвода: </source>
        <translation>Drawing the outline: </translation>
    </message>
    <message>
        <source>Наложение линии подчёркивания </source>
        <translation>Drawing underline </translation>
    </message>
    <message>
        <source>Наложение линии подчёркивания %1</source>
        <translation>Drawing underline %1</translation>
    </message>
    <message>
        <source>Наложение рамки: </source>
        <translation>Drawing the frame: </translation>
    </message>
    <message>
        <source>Наложение строки </source>
        <translation>Drawing row </translation>
    </message>
    <message>
        <source>Наложение строки %1</source>
        <translation>Drawing row %1</translation>
    </message>
    <message>
        <source>Наложение центральных рисунков: </source>
        <translation>Drawing the centre pictures: </translation>
    </message>
    <message>
        <source>Написать письмо</source>
        <translation>Write a letter</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Не удалось завершить печать</source>
        <translation>Printing could not be finished</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»</source>
        <translation>Could not write the file «%1»</translation>
    </message>
    <message>
        <source>Не удалось начать печать</source>
        <translation>Printing could not be started</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Could not read the file </translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»</source>
        <translation>Could not read the file «%1»</translation>
    </message>
    <message>
        <source>Негатив</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Негатив: </source>
        <translation>Negative: </translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Недостаточно памяти (Out of memory)</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Непрозрачность оттиска, %</source>
        <translation>Impression opacity, %</translation>
    </message>
    <message>
        <source>Непрозрачность:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Неточность</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Неточность: </source>
        <translation>Jitter: </translation>
    </message>
    <message>
        <source>Нижние строки</source>
        <translation>Bottom rows</translation>
    </message>
    <message>
        <source>Номер линии</source>
        <translation>Line number</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>О&amp;бразцы…</source>
        <translation>Sa&amp;mples…</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Образцы</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Овальная печать</source>
        <translation>Oval seal</translation>
    </message>
    <message>
        <source>Овальная печать отдела: название сверху, подразделение снизу</source>
        <translation>Oval department seal: the name at the top, the department at the bottom</translation>
    </message>
    <message>
        <source>Окружность</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Открыть параметры печати</source>
        <translation>Open seal parameters</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Параметры Velund 0.8</source>
        <translation>Velund 0.8 parameters</translation>
    </message>
    <message>
        <source>Параметры рамки</source>
        <translation>Frame parameters</translation>
    </message>
    <message>
        <source>Параметры строк</source>
        <translation>Row parameters</translation>
    </message>
    <message>
        <source>Переключение рисунков</source>
        <translation>Picture switch</translation>
    </message>
    <message>
        <source>Переключение строк</source>
        <translation>Row switch</translation>
    </message>
    <message>
        <source>Перетащите печать мышью;
стрелки сдвигают её на 0,5 мм.</source>
        <translation>Drag the seal with the mouse;
the arrow keys move it by 0.5 mm.</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Печать </source>
        <translation>Seal </translation>
    </message>
    <message>
        <source>Печать %1 × %2 мм в буфере обмена</source>
        <translation>Seal %1 × %2 mm on the clipboard</translation>
    </message>
    <message>
        <source>Печать ИП</source>
        <translation>Sole trader's seal</translation>
    </message>
    <message>
        <source>Печать не поставлена: </source>
        <translation>The seal was not put on: </translation>
    </message>
    <message>
        <source>Печать организации (ООО)</source>
        <translation>Company seal (LLC)</translation>
    </message>
    <message>
        <source>Печать с рамкой из рисунков</source>
        <translation>Seal with a frame of pictures</translation>
    </message>
    <message>
        <source>По X</source>
        <translation>Along X</translation>
    </message>
    <message>
        <source>По X:</source>
        <translation>Along X:</translation>
    </message>
    <message>
        <source>По Y</source>
        <translation>Along Y</translation>
    </message>
    <message>
        <source>По Y:</source>
        <translation>Along Y:</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Поворот печати: </source>
        <translation>Seal rotation: </translation>
    </message>
    <message>
        <source>Поворот:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Подрисунок</source>
        <translation>Sub-picture</translation>
    </message>
    <message>
        <source>Подчёркивание</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Посередине</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Поставить и на подписанный документ
(подписи станут недействительными)</source>
        <translation>Put it on a signed document too
(the signatures become invalid)</translation>
    </message>
    <message>
        <source>Поставить на:</source>
        <translation>Put on:</translation>
    </message>
    <message>
        <source>Поставить печать на &amp;документ…</source>
        <translation>Put the seal on a &amp;document…</translation>
    </message>
    <message>
        <source>Поставить печать на документ</source>
        <translation>Put the seal on a document</translation>
    </message>
    <message>
        <source>Поставить печать на документ — %1 (%2)</source>
        <translation>Put the seal on a document — %1 (%2)</translation>
    </message>
    <message>
        <source>Правильный многоугольник</source>
        <translation>Regular polygon</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Прямоугольный штамп входящей почты с полями для номера и даты</source>
        <translation>Rectangular incoming mail stamp with fields for the number and date</translation>
    </message>
    <message>
        <source>Прямоугольный штамп с местом для должности, подписи и даты</source>
        <translation>Rectangular stamp with room for the position, signature and date</translation>
    </message>
    <message>
        <source>Равномерность</source>
        <translation>Evenness</translation>
    </message>
    <message>
        <source>Радиус</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Радиус X</source>
        <translation>Radius X</translation>
    </message>
    <message>
        <source>Радиус Y</source>
        <translation>Radius Y</translation>
    </message>
    <message>
        <source>Разбиение по сторонам</source>
        <translation>Split by sides</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Размер в мм</source>
        <translation>Size in mm</translation>
    </message>
    <message>
        <source>Размер формы в мм</source>
        <translation>Form size in mm</translation>
    </message>
    <message>
        <source>Размещение печати на листе</source>
        <translation>Seal on the sheet</translation>
    </message>
    <message>
        <source>Размещение по X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Размещение по Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Размытие</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Размытие: </source>
        <translation>Blur: </translation>
    </message>
    <message>
        <source>Разрешение в пикселях</source>
        <translation>Resolution in pixels</translation>
    </message>
    <message>
        <source>Рамка из рисунков</source>
        <translation>Frame of pictures</translation>
    </message>
    <message>
        <source>Распечатать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Распечатка</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Расположение строки</source>
        <translation>Row position</translation>
    </message>
    <message>
        <source>Расширенный выбор шрифта</source>
        <translation>More font options</translation>
    </message>
    <message>
        <source>Редактирование печати</source>
        <translation>Seal editing</translation>
    </message>
    <message>
        <source>Рисунки</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Рисунки в центре</source>
        <translation>Centre pictures</translation>
    </message>
    <message>
        <source>Рисунок </source>
        <translation>Picture </translation>
    </message>
    <message>
        <source>Рисунок %1 в центре</source>
        <translation>Picture %1 in the centre</translation>
    </message>
    <message>
        <source>Рисунок 1 в центре</source>
        <translation>Picture 1 in the centre</translation>
    </message>
    <message>
        <source>Рисунок JPEG</source>
        <translation>JPEG picture</translation>
    </message>
    <message>
        <source>Рисунок PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>С размытием</source>
        <translation>Blurred</translation>
    </message>
    <message>
        <source>Сверху</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Свободный контур из отрезков: текст вдоль щита, надпись в центре</source>
        <translation>Free outline of segments: text along the shield, a label in the centre</translation>
    </message>
    <message>
        <source>Смещение в %</source>
        <translation>Offset, %</translation>
    </message>
    <message>
        <source>Смещение рисунка</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <source>Снизу</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Создайте печать!</source>
        <translation>Create a seal!</translation>
    </message>
    <message>
        <source>Создание и редактирование</source>
        <translation>Creation and editing</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Создать новую печать</source>
        <translation>New seal</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Сохранить &amp;параметры</source>
        <translation>Save &amp;parameters</translation>
    </message>
    <message>
        <source>Сохранить изменения в «</source>
        <translation>Save the changes to «</translation>
    </message>
    <message>
        <source>Сохранить изменения в «%1»?</source>
        <translation>Save the changes to «%1»?</translation>
    </message>
    <message>
        <source>Сохранить параметры печати</source>
        <translation>Save seal parameters</translation>
    </message>
    <message>
        <source>Сохранить р&amp;исунок печати</source>
        <translation>Save seal p&amp;icture</translation>
    </message>
    <message>
        <source>Сохранить рисунок печати</source>
        <translation>Save seal picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок печати?</source>
        <translation>Save the seal picture?</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Стандартная</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Страница:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Страницы PDF не показываются: %1</source>
        <translation>PDF pages cannot be shown: %1</translation>
    </message>
    <message>
        <source>Строка </source>
        <translation>Row </translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Строка 1</source>
        <translation>Row 1</translation>
    </message>
    <message>
        <source>Строки</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Строки в центре печати</source>
        <translation>Rows in the seal centre</translation>
    </message>
    <message>
        <source>Толщина</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Толщина линии 1</source>
        <translation>Line 1 thickness</translation>
    </message>
    <message>
        <source>Толщина линии 2</source>
        <translation>Line 2 thickness</translation>
    </message>
    <message>
        <source>Толщина обвода</source>
        <translation>Outline thickness</translation>
    </message>
    <message>
        <source>Только эта страница</source>
        <translation>This page only</translation>
    </message>
    <message>
        <source>Треугольная печать</source>
        <translation>Triangular seal</translation>
    </message>
    <message>
        <source>Треугольная печать: текст по сторонам, номер в центре</source>
        <translation>Triangular seal: text along the sides, a number in the centre</translation>
    </message>
    <message>
        <source>Угловой штамп «УТВЕРЖДАЮ»</source>
        <translation>Corner stamp «APPROVED»</translation>
    </message>
    <message>
        <source>Угловые кавычки</source>
        <translation>Angle quotes</translation>
    </message>
    <message>
        <source>Угол поворота</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Установите форму!</source>
        <translation>Choose a form!</translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>File </translation>
    </message>
    <message>
        <source>Файл %1 не найден; он убран из списка недавних файлов.</source>
        <translation>File %1 not found; it was taken off the recent files.</translation>
    </message>
    <message>
        <source>Файл «</source>
        <translation>File «</translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом печати Velund</source>
        <translation>File «%1» is not a Velund seal file</translation>
    </message>
    <message>
        <source>Файл «%1» открыт. Эти поля сохранены с ошибкой и оставлены как были:</source>
        <translation>File «%1» is open. These fields were saved with errors and left as they were:</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Цвет...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Центр</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Центр, сверху:</source>
        <translation>Centre, from top:</translation>
    </message>
    <message>
        <source>Центр, слева:</source>
        <translation>Centre, from left:</translation>
    </message>
    <message>
        <source>Шестиугольная печать</source>
        <translation>Hexagonal seal</translation>
    </message>
    <message>
        <source>Шестиугольная печать: слова текста разложены по сторонам</source>
        <translation>Hexagonal seal: the words of the text laid out along the sides</translation>
    </message>
    <message>
        <source>Ширина в %</source>
        <translation>Width, %</translation>
    </message>
    <message>
        <source>Ширина листа в см</source>
        <translation>Sheet width, cm</translation>
    </message>
    <message>
        <source>Ширина симв.</source>
        <translation>Char. width</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Шрифт «%1» не установлен. Выберите шрифт из списка.</source>
        <translation>The font «%1» is not installed. Choose a font from the list.</translation>
    </message>
    <message>
        <source>Штамп «ПОЛУЧЕНО»</source>
        <translation>Stamp «RECEIVED»</translation>
    </message>
    <message>
        <source>Эллипс</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Язык / Language</translation>
    </message>
    <message>
        <source>Язык программы сменится при следующем запуске.</source>
        <translation>The language changes when the program is started next.</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>вставьте её в документ</source>
        <translation>paste it into a document</translation>
    </message>
    <message>
        <source>диск переполнен</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>мм на пт</source>
        <translation>mm per pt</translation>
    </message>
    <message>
        <source>многоугольные печати и печати</source>
        <translation>polygonal seals and seals</translation>
    </message>
    <message>
        <source>не целое число</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>новая печать</source>
        <translation>new seal</translation>
    </message>
    <message>
        <source>ошибка чтения или записи диска</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>превышена квота диска</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>произвольной формы</source>
        <translation>of free form</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>слишком много открытых файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
</context>
</TS>
