#include "shell/command_actions.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QToolButton>

#include "shell/palette_icon.h"

namespace velk {

namespace {

// The properties that name an action's icons: our resource, and the desktop theme's name.
constexpr char kOwnIcon[] = "velkOwnIcon";
constexpr char kThemeIcon[] = "velkThemeIcon";
// The translations' context of the commands' texts.
constexpr char kContext[] = "velk::CommandActions";

// An action whose tooltip is its text (without the menus' access key) and its key. Ctrl+C and
// Ctrl+V reach the actions only where no box takes them first: each box keeps its own copy and
// paste keys. The icon comes from the desktop theme when a theme name is given and the theme has
// it, else from our resources.
QAction* Command(QMainWindow* window, const char* text, const char* icon, const char* themeIcon,
                 const QKeySequence& keys) {
  const QString translated = QCoreApplication::translate(kContext, text);
  auto* action = new QAction(translated, window);
  if (icon)
    action->setProperty(kOwnIcon, QStringLiteral(":/icons/") + icon + QStringLiteral(".svg"));
  if (themeIcon) action->setProperty(kThemeIcon, QString::fromLatin1(themeIcon));
  action->setShortcut(keys);
  const QString plain = QString(translated).remove(u'&');
  action->setToolTip(keys.isEmpty() ? plain
                                    : QStringLiteral("%1 (%2)").arg(
                                          plain, keys.toString(QKeySequence::NativeText)));
  window->addAction(action);
  return action;
}

}  // namespace

CommandActions::CommandActions(QMainWindow* window)
    : load(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Load dictionary"), "load",
                   nullptr, Qt::CTRL | Qt::Key_O)),
      check(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "Check &existence"), "check",
                    nullptr, Qt::CTRL | Qt::Key_1)),
      closeSpellings(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Close spellings"),
                             "close-spellings", nullptr, Qt::CTRL | Qt::Key_2)),
      matchPattern(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Match pattern"),
                           "match-pattern", nullptr, Qt::CTRL | Qt::Key_3)),
      caseSwitch(Command(window,
                         QT_TRANSLATE_NOOP("velk::CommandActions", "&Switch case sensitivity"),
                         "case", nullptr, Qt::CTRL | Qt::Key_4)),
      alphabetical(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Alphabetical order"),
                           nullptr, nullptr, {})),
      copy(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Copy to clipboard"), "copy",
                   "edit-copy", QKeySequence::Copy)),
      paste(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Paste from clipboard"),
                    "paste", "edit-paste", QKeySequence::Paste)),
      help(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Help"), "help",
                   "help-contents", Qt::Key_F1)),
      about(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&About Velk"), nullptr,
                    "help-about", {})),
      quit(Command(window, QT_TRANSLATE_NOOP("velk::CommandActions", "&Quit"), nullptr,
                   "application-exit", Qt::CTRL | Qt::Key_Q)),
      recent(new QMenu(QCoreApplication::translate("velk::CommandActions", "&Recent dictionaries"),
                       window)),
      dictionaries(
          new QMenu(QCoreApplication::translate("velk::CommandActions", "&Dictionaries"), window)) {
  followPalette(window->palette());
  // Quit also from the busy dialog, which holds the focus while a search runs.
  quit->setShortcutContext(Qt::ApplicationShortcut);
  alphabetical->setCheckable(true);
  caseSwitch->setCheckable(true);
  caseSwitch->setChecked(true);  // letters match either case, as at the start
  recent->setObjectName(QStringLiteral("recentMenu"));
  dictionaries->setObjectName(QStringLiteral("dictionariesMenu"));
}

void CommandActions::followPalette(const QPalette& palette) const {
  for (QAction* action :
       {load, check, closeSpellings, matchPattern, caseSwitch, copy, paste, help, about, quit}) {
    const QString own = action->property(kOwnIcon).toString();
    const QIcon ours = own.isEmpty() ? QIcon() : PaletteIcon(own, palette);
    const QString theme = action->property(kThemeIcon).toString();
    action->setIcon(theme.isEmpty() ? ours : QIcon::fromTheme(theme, ours));
  }
}

QToolBar* CommandActions::makeToolBar(QMainWindow* window) const {
  auto* bar = new QToolBar(QCoreApplication::translate("velk::CommandActions", "Commands"), window);
  bar->setObjectName(QStringLiteral("commandBar"));
  bar->setMovable(false);
  bar->addAction(load);
  bar->addSeparator();
  bar->addActions({check, closeSpellings, matchPattern});
  bar->addSeparator();
  bar->addAction(caseSwitch);
  bar->addSeparator();
  bar->addActions({copy, paste});
  bar->addSeparator();
  bar->addAction(help);
  // The button for commands that do not fit: screen readers list it even while it is hidden.
  if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QCoreApplication::translate("velk::CommandActions", "More commands"));
  }
  return bar;
}

void CommandActions::fillMenuBar(QMainWindow* window) const {
  QMenuBar* bar = window->menuBar();
  QMenu* file = bar->addMenu(QCoreApplication::translate("velk::CommandActions", "&File"));
  file->addAction(load);
  file->addMenu(recent);
  file->addSeparator();
  file->addAction(quit);
  QMenu* edit = bar->addMenu(QCoreApplication::translate("velk::CommandActions", "&Edit"));
  edit->addActions({copy, paste});
  QMenu* search = bar->addMenu(QCoreApplication::translate("velk::CommandActions", "&Search"));
  search->addActions({check, closeSpellings, matchPattern});
  search->addSeparator();
  search->addAction(caseSwitch);
  QMenu* view = bar->addMenu(QCoreApplication::translate("velk::CommandActions", "&View"));
  view->addAction(alphabetical);
  bar->addMenu(dictionaries);
  QMenu* helpMenu =
      bar->addMenu(QCoreApplication::translate("velk::CommandActions", "&Help", "menu"));
  helpMenu->addActions({help, about});
}

QList<QAction*> CommandActions::locked() const {
  return {copy, paste,      check,        closeSpellings,       matchPattern,
          load, caseSwitch, alphabetical, recent->menuAction(), dictionaries->menuAction()};
}

}  // namespace velk
