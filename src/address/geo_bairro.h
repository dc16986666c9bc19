#pragma once
// The neighbourhood register: includes, shows, alters and softly deletes
// the neighbourhoods of the cities, with its search. One implementation and
// two profiles: the register itself (opened on its own or from the
// postal-code screen) and the managerial register of the manager's
// workflow, whose search is split into two kinds and lists every status.
#include "address/geo_quadro.h"
#include "core/alteracao.h"

#include <QSize>

class QCheckBox;
class QLineEdit;

namespace korv {

class CascataEndereco;

// What the neighbourhood register reads of the postal-code screen that
// opened it to include a neighbourhood, and what it hands back after a
// save. The postal-code screen registers itself under its display name
// "CAD.CEP" (Receptores<OrigemCepBairro>).
class OrigemCepBairro {
public:
    virtual ~OrigemCepBairro() = default;
    struct Local {
        QString estado, uf, cuf;  // text of its state box, LBLUF, LBLCUF
        QString cidade, cmun;     // text of its city box, LBLCMUN
    };
    virtual Local localDoCep() const = 0;
    // Its neighbourhood list refilled with these names and shown.
    virtual void mostrarBairros(const QStringList &bairros) = 0;
};

struct PerfilBairro {
    const char *classe;
    int cfs;
    const char *nomeTela;        // display name
    const char *tituloInfo;      // title of the information frame
    const char *rotuloPesquisa;  // caption of the search-style label
    bool gerencial;              // the managerial register
    QHash<QString, CodigoRotina> codigos;
    QSize tamanho;
};

inline const char *const CEP_CONTEXTO = "CAD.CEP";
inline const char *const OPCAO_ESTADO_CIDADE = "ESTADO/CIDADE";
inline const char *const OPCAO_BAIRRO_REGIAO = "BAIRRO/REGIAO";

class TelaBairro : public QuadroGeografia {
    Q_OBJECT
public:
    explicit TelaBairro(const PerfilBairro &perfil);

    // Hidden fields of the record (also the search's filter values).
    QString LBLcBAIRRO, LBLCMUN, LBLCUF, LBLUF;

    // Record frame.
    QLineEdit *TXTBAIRRO;
    QComboBox *CMBREGIAO, *CMBESTADO, *CMBCIDADE;
    QCheckBox *CHKHOMOLOGADO;
    QGroupBox *FRACIDADE;
    QLabel *LBLUF_ROTULO;  // LBLUF as shown
    QPushButton *BtSalvar, *BTALTERAR, *BtExcluir;

    // Search.
    QGroupBox *FRACST_UFCIDADE;
    QComboBox *CMBESTADO_CST, *CMBCIDADE_CST, *CMBREGIAOCST;
    QComboBox *CMBREGIAO_CST = nullptr;  // managerial register: region of the state and city search
    QComboBox *CMBOPCAO = nullptr;       // managerial register: search kind
    QGroupBox *FRALOGRADOURO = nullptr;  // managerial register: order of the grid

    void CONSISTE();
    void CARREGAR_GRIDDADOS();

    // Handlers (public so that tests drive them as the user would).
    void CMBESTADO_Click();
    void CMBCIDADE_Click();
    void CMBREGIAO_Click();
    void TXTBAIRRO_KeyPress();
    void BtSalvar_Click();
    void BTALTERAR_Click();
    void BtExcluir_Click();
    void BTCancel_Click();
    void BTSAIR_Click();
    void GRIDDADOS_Click();
    void CMBESTADO_CST_Click();
    void CMBCIDADE_CST_Click();
    void CMBREGIAOCST_Click();
    void CMBREGIAO_CST_Click();
    void CMBOPCAO_Click();
    void CMBORDENAR_Click();
    void BTPESQUISAR_Click();

    const PerfilBairro &perfil() const { return m_p; }

protected:
    // The managerial register's search starts afresh as the start mode does.
    void iniciarModo() override;
    void aoEscolherOperacao(qint32 pse) override;

private:
    void Form_Load();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    // False when another station changed what it writes (the row then shown as it stands).
    bool GRAVAR_ZTR_BAIRRO();
    QMap<QString, QVariant> valoresDaTela() const;
    void AJUSTAR_GRIDDADOS();
    bool avulsa() const;  // opened on its own
    bool pesquisando() const;
    void incluirAutomatico();
    void localDoCep();
    void mostrarEstadoCidade(const QString &estado, const QString &cidade);
    void aviso(const QString &texto, QWidget *foco);

    const PerfilBairro &m_p;
    CascataEndereco *m_cascRegistro, *m_cascPesquisa;
    bool m_incluindoAuto = false;
    // A region typed over the one picked, not yet looked up by its name.
    bool m_regiaoDigitada = false;
    // The row as loaded and as the fields gave it right after showing it.
    LinhaCarregada m_lida;
};

class SIS_SUBFRMCADASTRO_BAIRRO : public TelaBairro {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_BAIRRO();
};

class SIS_SUBFRMCADASTRO_GERENCIAL : public TelaBairro {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_GERENCIAL();
};

const PerfilBairro &perfilBairro();
const PerfilBairro &perfilGerencial();

}  // namespace korv
