#pragma once
// Screens laid out on the standard frame for functions still to come: the
// on-demand control, the system manager, the start settings, the
// periodic-processes settings and the user settings. One implementation;
// each screen is a profile (identity, captions, error-location numbering,
// and whether it reads the catalogue through the main database).
#include "ui/tela.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korv {

class TabStrip;

struct PerfilEsqueleto {
    const char *classe;        // the screen's name
    const char *titulo;        // title bar
    int cfs;                   // form number
    const char *formulario;    // display name (LBLFORMULARIO)
    const char *tituloPagina;  // title of the introduction page
    const char *prefixo;       // error-location prefix
    bool bancoPrincipal;       // reads the catalogue through the main database
    // Routine numbers of Form_Load, IDENTIFICAR_FORMULARIO, INICIAR_TELA,
    // MOSTRAR_BOTOES, MOSTRAR_OBJETOS, LIMPAR_CAMPOS, CARREGAR_COMBO,
    // CMBSEL_Click, BTSAIR_Click, MOSTRAR_DADOS, BTCANCELAR_Click,
    // BTAJUDA_Click.
    int numeros[12];
};

class TelaEsqueleto : public TelaCiclo {
    Q_OBJECT
public:
    explicit TelaEsqueleto(const PerfilEsqueleto &perfil);

    const PerfilEsqueleto &perfil;
    QPushButton *BTCANCELAR;
    QPushButton *BtSalvar;
    QPushButton *BTAJUDA;
    QPushButton *BTSAIR;
    QFrame *FRAOPCAO;
    QLabel *LBLSELECAO_;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    QFrame *FRADADOS;
    TabStrip *TABGERAL;
    QList<QFrame *> quadrosAbas;  // user settings only
    QString LBLVCOD_MS;

    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    qint32 processoDaOpcao(const QString &texto) const override;
    int numeroFormulario() const override { return perfil.cfs; }
    // The profile's prefix and routine number.
    QString localDe(const QString &rotina) const override;
    // The choice of an option (the framework's lookup of its process
    // included) fails under the screen's own code.
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }
    QString nomeRecordado(const QString &rotina) const override;
    void identificar() override;

private:
    void Form_Load();
    void MOSTRAR_BOTOES();
};

class SIS_FRMPERIODICO_ONDEMOND : public TelaEsqueleto {
public:
    SIS_FRMPERIODICO_ONDEMOND();
};
class SIS_FRMGERENCIADOR_SIS : public TelaEsqueleto {
public:
    SIS_FRMGERENCIADOR_SIS();
};
class SIS_FRMCONF_INICIO : public TelaEsqueleto {
public:
    SIS_FRMCONF_INICIO();
};
class SIS_FRMCONF_PERIODICO : public TelaEsqueleto {
public:
    SIS_FRMCONF_PERIODICO();
};
class SIS_FRMCONFUSUARIO : public TelaEsqueleto {
public:
    SIS_FRMCONFUSUARIO();
};

}  // namespace korv
