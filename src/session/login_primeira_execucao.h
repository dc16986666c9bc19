#pragma once
// First run of an installation without users: the registered firm, the
// supervisor's login name and password, typed by whoever installs it.
#include "ui/tela.h"

class QLineEdit;
class QPushButton;

namespace korv {

// True when at least one active access row exists.
bool existeUsuarioAtivo();

// Records a new installation in one transaction: the supervisor's user
// row and access row (level 4, every module right), the registered firm,
// the installation record and the module's version row. False (and
// nothing written) when an active access row already exists. The password
// is stored only as its hash.
bool INSTALAR_PRIMEIRA_EXECUCAO(const QString &empresa, const QString &usuario, const QString &senha);

class SIS_FRMPRIMEIRA_EXECUCAO : public Tela {
    Q_OBJECT
public:
    SIS_FRMPRIMEIRA_EXECUCAO();

    QLineEdit *TXTEMPRESA;
    QLineEdit *TXTUSUARIO;
    QLineEdit *TXTSENHA;
    QLineEdit *TXTCONFIRMA;
    QPushButton *BtSalvar;
    QPushButton *BTCANCELAR;

    void BtSalvar_Click();
    void BTCANCELAR_Click();
    bool instalado() const { return m_instalado; }

private:
    bool CONSISTE();
    bool m_instalado = false;
};

// Shows the first-run screen modally; true when the installation was recorded.
bool abrirPrimeiraExecucao();

}  // namespace korv
