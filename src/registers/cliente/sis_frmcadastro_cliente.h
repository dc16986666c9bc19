#pragma once
// The client register: the first and fullest member of the legal-entity
// register family. Include, include from an NF-e file, consult, alter and
// delete clients, with their documents, three addresses, marketing record,
// status flags and phone, channel and contact lists.
#include "platform/maskedit.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_listas.h"
#include "registers/common/cadastro_status.h"
#include "registers/common/cadastro_tela.h"
#include "registers/common/receptores.h"
#include "registers/cliente/cliente_nfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace korv {

class Conexao;

const PerfilCadastro &perfilCliente();

class SIS_FRMCADASTRO_CLIENTE : public TelaCadastro,
                                public ListaFones,
                                public ListaComunicacoes,
                                public ListaContatos,
                                public ReceptorFilial,
                                public ReceptorCep {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_CLIENTE();
    ~SIS_FRMCADASTRO_CLIENTE() override;

    // Client frame.
    QGroupBox *FRACLIENTE;
    QLabel *LBLCRSVISIVEL;
    QComboBox *CMBCADASTRO, *CMBCLASSE, *CMBINDICADORIE;
    QLineEdit *TXTNOMECLIENTE, *TXTFANTASIA, *TXTETIQUETA, *TXTRG, *TXTIE;
    MaskEdBox *MSKCPF, *MSKCNPJ;
    QLabel *LBLMCPFCNPJ, *LBLMRGIE;
    QRadioButton *OPTIE, *OPTISENTO;
    QGroupBox *FRASELRAZAO, *FRACLIENTEPRINCIPAL, *FRAMATRIZ;
    QComboBox *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    QPushButton *BTCANCELAR_RS, *BTCONFIRMAR_RS;
    QLabel *LBLRAZAOPRINCIPALV, *LBLMATRIZV, *LBLCMZV;
    // Addresses.
    TabStrip *TABCADENDERECO;
    BlocoEndereco *endPrincipal, *endEntrega, *endFatura;
    QCheckBox *CHKEND_ENTREGAIGUAL, *CHKEND_FATIGUAL;
    // Other information.
    TabStrip *TABINFO, *TABOUTROS;
    QGroupBox *FRACONTATOS_PRINCIPAL, *FRACONTATOS_OUTROS, *FRACONTATOS_MSGCAD;
    QLineEdit *TXTCONTATOPRINCIPAL, *TXTEMAIL;
    MaskEdBox *MSKTELEFONE, *MSKFAX;
    ListasContato *listas;
    QGroupBox *FRAINDICADO, *FRAATIVIDADE, *FRAINDICACAO, *FRAOUTROS;
    QComboBox *CMBINFOCONHECER, *CMBATIVIDADE, *CMBATUACAO, *CMBINDICADOR;
    QLineEdit *TXTINDICADOR;
    QCheckBox *CHKMPE;
    PainelStatus *FRAMOSTRA;
    QComboBox *CMBESPECIE;
    QLineEdit *TXTREFERENCIALOCALEND;
    MaskEdBox *MSKNIVER;
    QLabel *LblDtCadastro, *LblDtAtualizacao, *LBLDTULTIMOCONTATO;
    // NF-e import.
    QGroupBox *FRAARQUIVO, *FRAVISUALIZAR;
    QLineEdit *LBLARQUIVONFE;  // chosen folder
    QPushButton *DIRARQUIVONFE;
    QListWidget *File1;
    QLabel *LBLARQUIVOV, *LBLUF_XML, *LBLMESANO, *LBLCNPJ, *LBLNOTAFISCAL, *LBLCHAVEACESSO, *LBLTIPORAZAO,
        *LBLRAZAOSOCIAL;
    QPlainTextEdit *webTarget;

    // Hidden labels.
    QString LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLRAZAOPRINCIPAL, LBLCRS_PRI, LBLIDtRSPRI, LBLIDcRSPRI, LBLCMZPRI, LBLCLISUB;
    QString LBLIDeRS, LBLCODIDIE, LBLSPS, LBLSPS_NEW, LBLCODCONDOMINIO;
    QString LBLCADASTROENTREGA, LBLCADASTROFATURA;
    QString LBLcATUA, LBLcATCOM, LBLcINDICADOR, LBLcRSI, LBLcPpgda;
    QString LBLBUSCACEP, LBLCEP, LBLTIPOCEP;
    QString LBLARQUIVO;
    // What the displayed record held, for the maintenance check of documents.
    QString docGuardado, docGuardado2, ieEntregaGuardada, ieFaturaGuardada;

    // Public routines called by other screens.
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void CmbClasse_Click();
    void MOSTRAR_CEP() override;
    void MOSTRAR_CEP_EE() override;
    void MOSTRAR_CEP_EF() override;
    QString idCep(EnderecoCep endereco) const override;
    void definirIdCep(EnderecoCep endereco, const QString &idCep) override;
    QString buscaCep() const override { return LBLBUSCACEP; }
    QString cepDigitado() const override { return LBLCEP; }
    void OPTIE_Click();
    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO() override;
    void CARREGAR_GRIDFONE() override;
    void CARREGAR_GRIDCOM() override;
    void receberFilial(const EscolhaFilial &escolha) override;
    void CMBRAZAOSOCIAL_Click();

    // Handlers.
    void CMBCADASTRO_Click();
    void CMBINDICADORIE_Click();
    void CMBTIPORAZAO_Click();
    void CMBESPECIE_Click();
    void OPTISENTO_Click();
    void CHKEND_ENTREGAIGUAL_Click();
    void CHKEND_FATIGUAL_Click();
    void CMBINFOCONHECER_Click();
    void CMBINDICADOR_Click();
    void CMBATUACAO_Click();
    void CMBATIVIDADE_Click();
    void BTCONFIRMAR_RS_Click();
    void BTCANCELAR_RS_Click();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();
    void BTCONTATO_Click();
    void MOSTRAR_STATUS_CLIENTE();

    void MOSTRAR_OBJETOS() override;
    void CONSISTE() override;
    void GRAVAR() override;
    QString mensagemAposIncluir() const override;

    // Field checks on leaving a field.
    void documentoAoSair(MaskEdBox *m, bool cnpj);
    void inscricaoAoSair(QLineEdit *ie, const QString &uf, const QString &cmun);
    void duplicadoAoSair(QWidget *w, const QString &coluna, const QString &mensagem);

    // NF-e import.
    void pastaEscolhida(const QString &pasta);
    void File1_Click(const QString &arquivo);
    void VERIFICAR_RAZAO();
    void BTVER_Click();
    void BTCADASTRAR_Click();
    QString caminhoArquivo() const { return m_caminho; }

private:
    void montarCliente();
    void montarEnderecos();
    void montarOutros();
    void montarNfe();
    void ligarRegras();
    void gravarCliente(Conexao &c, bool inclusao);
    void gravarMarketing(Conexao &c, bool inclusao);
    void gravarParticipante(Conexao &c);
    void gravarEndereco(Conexao &c, BlocoEndereco *e, const QString &tabela, bool inclusao);
    void ATUALIZAR_STATUS_KORVANDE();
    bool falha(QWidget *foco, int aba, int abaEnd = -1);
    void receber();
    BlocoEndereco *bloco(EnderecoCep e) const;
    QString m_caminho;
    LeituraNfe m_nfe;
    void copiarEmitente();
    QString m_ultimoEndEntrega;
};

}  // namespace korv
