#include "session/painel_arquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace korv {

ListaUnidades::ListaUnidades(QWidget *pai) : QComboBox(pai) {
    for (const QFileInfo &d : QDir::drives()) addItem(QDir::toNativeSeparators(d.absolutePath()));
    const QString atual = QDir::current().root().absolutePath();
    setCurrentIndex(qMax(0, findText(QDir::toNativeSeparators(atual))));
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit Change(); });
}

void ListaUnidades::setDrive(const QString &d) {
    int i = findText(d);
    if (i < 0) {
        addItem(d);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

ListaPastas::ListaPastas(QWidget *pai) : QListWidget(pai) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) { abrir(i->text()); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { emit Click(); });
    setPath(QDir::currentPath());
}

void ListaPastas::setPath(const QString &caminho) {
    const QString novo = QDir::cleanPath(QDir(caminho).absolutePath());
    const bool mudou = novo != m_caminho;
    m_caminho = novo;
    clear();
    QDir d(m_caminho);
    if (!d.isRoot()) addItem(QStringLiteral(".."));
    for (const QString &p : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) addItem(p);
    if (mudou) emit Change();
}

void ListaPastas::abrir(const QString &entrada) { setPath(QDir(m_caminho).filePath(entrada)); }

ListaArquivos::ListaArquivos(QWidget *pai) : QListWidget(pai) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { emit Click(); });
}

void ListaArquivos::setPath(const QString &caminho) {
    m_caminho = caminho;
    recarregar();
}

void ListaArquivos::setPattern(const QString &padrao) {
    m_padrao = padrao;
    recarregar();
}

QString ListaArquivos::FileName() const { return currentItem() ? currentItem()->text() : QString(); }

void ListaArquivos::recarregar() {
    clear();
    if (m_caminho.isEmpty()) return;
    QDir d(m_caminho);
    // "*.*" lists every file, also those without an extension.
    const QStringList filtro = m_padrao == QLatin1String("*.*") ? QStringList{} : QStringList{m_padrao};
    for (const QString &f : d.entryList(filtro, QDir::Files, QDir::Name | QDir::IgnoreCase)) addItem(f);
}

}  // namespace korv
