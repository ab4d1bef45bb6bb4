#include "shell/dictionary_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

#include "shell/access_keys.h"

namespace velk {

namespace {

// A path's file, whatever the link or relative name it is reached by.
QString SameFile(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

void AddItems(QMenu* menu, const QStringList& texts, const QStringList& paths,
              const OpenPath& open) {
  menu->clear();
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QAction* action = menu->addAction(texts[i]);
    const QString path = paths[i];
    action->setData(path);
    QObject::connect(action, &QAction::triggered, menu, [open, path] { open(path); });
  }
}

}  // namespace

void FillDictionariesMenu(QMenu* menu, const QList<BundledDictionary>& dictionaries,
                          const OpenPath& open) {
  QStringList names, paths;
  for (const BundledDictionary& dictionary : dictionaries) {
    names << dictionary.name;
    paths << dictionary.path;
  }
  qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  AddItems(menu, WithAccessKeys(names), paths, open);
  auto* group = new QActionGroup(menu);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (QAction* action : menu->actions()) {
    action->setCheckable(true);
    action->setToolTip(action->data().toString());
    group->addAction(action);
  }
}

void MarkCurrentDictionary(QMenu* menu, const QString& path) {
  const QString current = path.isEmpty() ? QString() : SameFile(path);
  for (QAction* action : menu->actions()) {
    action->setChecked(!current.isEmpty() && SameFile(action->data().toString()) == current);
  }
}

void FillRecentMenu(QMenu* menu, const QStringList& paths, const OpenPath& open) {
  AddItems(menu, Numbered(paths), paths, open);
}

}  // namespace velk
