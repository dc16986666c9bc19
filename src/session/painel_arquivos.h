#pragma once
// Drive, folder and file lists of the panel's small screens (the backup
// screen and the file access sub-screen).
#include <QComboBox>
#include <QListWidget>

namespace korv {

// The drives (file system roots) of the computer.
class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget *pai = nullptr);
    QString Drive() const { return currentText(); }
    void setDrive(const QString &d);
signals:
    void Change();
};

// The folders under the current path; opening an entry (double click or
// Enter) moves into it, ".." moves up.
class ListaPastas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaPastas(QWidget *pai = nullptr);
    QString Path() const { return m_caminho; }
    void setPath(const QString &caminho);  // raises Change when the path changes
    void abrir(const QString &entrada);    // opens an entry of the list
signals:
    void Change();
    void Click();

private:
    QString m_caminho;
};

// The files of a folder that match a pattern.
class ListaArquivos : public QListWidget {
    Q_OBJECT
public:
    explicit ListaArquivos(QWidget *pai = nullptr);
    QString Path() const { return m_caminho; }
    QString Pattern() const { return m_padrao; }
    void setPath(const QString &caminho);
    void setPattern(const QString &padrao);
    QString FileName() const;
signals:
    void Click();

private:
    void recarregar();
    QString m_caminho;
    QString m_padrao = QStringLiteral("*.*");
};

}  // namespace korv
